#pragma once
#include <functional>
#include <map>

// Something a command can be offered to: a pane, the main frame or the
// application. A target either has a handler for an id or it has not; the
// router runs the first handler it finds and greys what nobody handles.
class CCommandTarget {
 public:
  virtual ~CCommandTarget() = default;
  virtual bool HasCommandHandler(int id) const = 0;
  // Runs the handler of `id`; called only when HasCommandHandler(id).
  virtual void OnCommand(int id) = 0;
};

// A plain table of handlers, the usual way a target keeps its commands.
class CCommandMap : public CCommandTarget {
 public:
  using Handler = std::function<void()>;

  void Add(int id, Handler handler) { handlers_[id] = std::move(handler); }
  void Remove(int id) { handlers_.erase(id); }
  bool HasCommandHandler(int id) const override { return handlers_.count(id) != 0; }
  void OnCommand(int id) override {
    const auto it = handlers_.find(id);
    if (it != handlers_.end()) {
      const Handler handler = it->second;  // the handler may change the table
      handler();
    }
  }

 private:
  std::map<int, Handler> handlers_;
};
