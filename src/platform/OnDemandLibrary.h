#pragma once

// A shared library loaded when the program first needs it instead of at
// start: every start of the program and of the driver pays for each library
// linked in (mapping it, relocating it), however few runs use it.
class OnDemandLibrary {
 public:
  // Loads the library now (by its file name, as the loader finds it).
  explicit OnDemandLibrary(const char* fileName);
  OnDemandLibrary(const OnDemandLibrary&) = delete;
  OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // Sets `function` to the library's function of that name: false, and
  // null, when the library or the function is missing.
  template <typename Function>
  bool Bind(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(Symbol(name));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* name) const;
  void* handle_ = nullptr;
};
