#pragma once
#include <QString>
#include <functional>

// How a text page reaches the page-index print dialog, which the program
// provides: whether one can be run now, and running it with the page's text
// (`given`: the text printed is the one handed over, not the stored overview).
struct PagePrinting {
  std::function<bool()> available;
  std::function<void(const QString& text, bool given)> run;
  bool Available() const { return available && run && available(); }
};
