#pragma once
#include <type_traits>

#include "print/DeviceContext.h"

// Selects a pen, brush or font into a device context for the length of a
// scope and selects the one it replaced again when the scope ends, so no
// path out of a drawing routine leaves its object behind. A null object
// selects nothing and restores nothing: the context keeps what it has.
template <class Object>
class ScopedSelection {
  static_assert(std::is_same_v<Object, CPen> || std::is_same_v<Object, CBrush> ||
                    std::is_same_v<Object, LOGFONT>,
                "a device context selects pens, brushes and fonts");

 public:
  ScopedSelection(CDC& dc, const Object& object) : dc_(&dc), previous_(Select(dc, object)) {}
  ScopedSelection(CDC& dc, const Object* object)
      : dc_(object ? &dc : nullptr), previous_(object ? Select(dc, *object) : Object()) {}
  ~ScopedSelection() {
    if (dc_) Select(*dc_, previous_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

 private:
  static Object Select(CDC& dc, const Object& object) {
    if constexpr (std::is_same_v<Object, CPen>)
      return dc.SelectPen(object);
    else if constexpr (std::is_same_v<Object, CBrush>)
      return dc.SelectBrush(object);
    else
      return dc.SelectFont(object);
  }

  CDC* dc_;
  Object previous_;
};

// A pointer names the object to select (or none), never the object itself.
template <class Object>
ScopedSelection(CDC&, Object*) -> ScopedSelection<std::remove_const_t<Object>>;
