#pragma once
#include <QUrl>
#include <functional>

// Opens web pages and documents with the desktop's default application.
// Tests replace the opener to see what would be opened.
using UrlOpenerFunction = std::function<bool(const QUrl&)>;
bool OpenExternalUrl(const QUrl& url);
UrlOpenerFunction SetUrlOpener(UrlOpenerFunction opener);
