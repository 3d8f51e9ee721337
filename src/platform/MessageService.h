#pragma once
#include <QString>
#include <functional>

// Answers and styles of a message box, with the numbers the rest of the
// program compares against.
enum MessageAnswer { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct MessageRequest {
  QString text;
  QString caption;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

using MessageResponder = std::function<int(const MessageRequest&)>;

// Every message box of the program goes through here. The window layer
// installs a responder that shows a real box; tests install a scripted one.
int ShowMessage(const QString& text, const QString& caption = QString(),
                MessageIcon icon = MessageIcon::None,
                MessageButtons buttons = MessageButtons::Ok);

// The caption most messages carry (the application's title).
QString AppTitle();

// Installs a responder and returns the previous one.
MessageResponder SetMessageResponder(MessageResponder responder);

// The answer a box gets when nobody can be asked: OK, or Yes for questions.
int DefaultAnswer(const MessageRequest& request);
