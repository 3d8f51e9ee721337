#pragma once
#include <map>
#include <memory>
#include <memory_resource>
#include <utility>

struct TreeItem;

// The tree items of the open genealogy by tre id, used like
// std::map<int, TreeItem*>. A load adds one entry per member: the entries
// come from a pool of the map's own instead of a heap block each, and are
// given back all at once when the map is cleared or dropped.
class MemberNodeMap {
  using Map = std::pmr::map<int, TreeItem*>;
  // The pool and the entries drawn from it, which must go before it.
  struct Nodes {
    std::pmr::unsynchronized_pool_resource pool;
    Map entries{&pool};
  };

 public:
  using key_type = int;
  using mapped_type = TreeItem*;
  using value_type = Map::value_type;
  using size_type = Map::size_type;
  using iterator = Map::iterator;
  using const_iterator = Map::const_iterator;

  MemberNodeMap() = default;
  // A moved-from map is empty and usable.
  MemberNodeMap(MemberNodeMap&& other)
      : nodes_(std::exchange(other.nodes_, std::make_unique<Nodes>())) {}
  MemberNodeMap& operator=(MemberNodeMap&& other) {
    if (this != &other) nodes_ = std::exchange(other.nodes_, std::make_unique<Nodes>());
    return *this;
  }
  MemberNodeMap(const MemberNodeMap& other) {
    for (const value_type& entry : other) Entries().emplace_hint(end(), entry);
  }
  MemberNodeMap& operator=(const MemberNodeMap& other) {
    if (this != &other) *this = MemberNodeMap(other);
    return *this;
  }

  iterator begin() { return Entries().begin(); }
  iterator end() { return Entries().end(); }
  const_iterator begin() const { return Entries().begin(); }
  const_iterator end() const { return Entries().end(); }

  size_type size() const { return Entries().size(); }
  bool empty() const { return Entries().empty(); }
  void clear() { nodes_ = std::make_unique<Nodes>(); }

  iterator find(int id) { return Entries().find(id); }
  const_iterator find(int id) const { return Entries().find(id); }
  size_type count(int id) const { return Entries().count(id); }
  iterator lower_bound(int id) { return Entries().lower_bound(id); }
  const_iterator lower_bound(int id) const { return Entries().lower_bound(id); }
  iterator upper_bound(int id) { return Entries().upper_bound(id); }
  const_iterator upper_bound(int id) const { return Entries().upper_bound(id); }
  TreeItem*& at(int id) { return Entries().at(id); }
  TreeItem* const& at(int id) const { return Entries().at(id); }
  TreeItem*& operator[](int id) { return Entries()[id]; }

  template <typename... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    return Entries().emplace(std::forward<Args>(args)...);
  }
  // Entries added in ascending id order at the end cost no search.
  template <typename... Args>
  iterator emplace_hint(const_iterator hint, Args&&... args) {
    return Entries().emplace_hint(hint, std::forward<Args>(args)...);
  }
  size_type erase(int id) { return Entries().erase(id); }
  iterator erase(const_iterator position) { return Entries().erase(position); }
  iterator erase(iterator position) { return Entries().erase(position); }

 private:
  Map& Entries() { return nodes_->entries; }
  const Map& Entries() const { return nodes_->entries; }

  std::unique_ptr<Nodes> nodes_ = std::make_unique<Nodes>();
};
