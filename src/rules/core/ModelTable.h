#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Archive.h"

namespace Trovane {

/// The invaders or the artifacts of a run, in the order of their registration. A model is never removed and never
/// moves, so a task can hold a reference to one while nested tasks add more.
template <class Model>
class ModelTable {
  /// Walks the models in the order of their registration.
  template <class Item>
  class Walker {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Item>;
    using difference_type = std::ptrdiff_t;

    Walker() = default;
    explicit Walker(Model* const* address) : _address(address) {}

    Item& operator*() const { return **_address; }
    Item* operator->() const { return *_address; }
    Walker& operator++() {
      ++_address;
      return *this;
    }
    Walker operator++(int) { return Walker(_address++); }
    bool operator==(const Walker&) const = default;

   private:
    Model* const* _address = nullptr;
  };

 public:
  using Key = decltype(Model::ID);

  ModelTable() = default;
  /// A copy holds all of the models in one chunk of just their size: most copies are save points and previews, which
  /// seldom or never add one, and a model that is added later starts a chunk of its own.
  ModelTable(const ModelTable& other) : _buckets(other._buckets) {
    _addresses.reserve(other.size());
    if (other.size() == 0) return;
    std::vector<Model>& copy = _chunks.emplace_back();
    copy.reserve(other.size());
    for (const Model& model : other) copy.push_back(model);
    FindAddresses();
  }
  ModelTable(ModelTable&&) noexcept = default;
  ModelTable& operator=(const ModelTable& other) {
    if (this != &other) *this = ModelTable(other);
    return *this;
  }
  ModelTable& operator=(ModelTable&&) noexcept = default;
  ~ModelTable() = default;

  Walker<Model> begin() { return Walker<Model>(_addresses.data()); }
  Walker<Model> end() { return Walker<Model>(_addresses.data() + _addresses.size()); }
  Walker<const Model> begin() const { return Walker<const Model>(_addresses.data()); }
  Walker<const Model> end() const { return Walker<const Model>(_addresses.data() + _addresses.size()); }
  std::size_t size() const { return _addresses.size(); }

  /// Null when no model has that identifier.
  const Model* Find(Key id) const {
    const std::uint32_t entry = _buckets[BucketOf(id)];
    return entry == Vacant ? nullptr : _addresses[entry];
  }
  Model* Find(Key id) { return const_cast<Model*>(std::as_const(*this).Find(id)); }

  Model& Add(Model model) {
    if (Find(model.ID)) throw std::invalid_argument(model.ID.ToString() + " is already registered");
    // A full chunk is never grown, as that would move its models.
    if (_chunks.empty() || _chunks.back().size() == _chunks.back().capacity())
      _chunks.emplace_back().reserve(ChunkSize);
    Model& added = _chunks.back().emplace_back(std::move(model));
    _addresses.push_back(&added);
    if (2 * size() <= _buckets.size()) {
      Enter(size() - 1);
    } else {
      _buckets.assign(2 * _buckets.size(), Vacant);
      for (std::size_t entry = 0; entry < size(); ++entry) Enter(entry);
    }
    return added;
  }

  void Serialize(Archive& archive) {
    const std::size_t count = archive.Length(size());
    if (!archive.IsReading()) {
      for (Model& model : *this) archive(model);
      return;
    }
    *this = {};
    while (size() < count) {
      Model model;
      archive(model);
      Archive::Require(!Find(model.ID), "A model is registered twice");
      Add(std::move(model));
    }
  }

 private:
  static constexpr std::uint32_t Vacant = UINT32_MAX;
  /// The models are kept in chunks of room made at once, of this many unless copied, so that none ever moves: a copy
  /// of a run makes one allocation for its models rather than one for each.
  static constexpr std::size_t ChunkSize = 16;

  /// Running numbers are as good as a perfect hash, so the first bucket tried is nearly always the right one.
  std::size_t BucketOf(Key id) const {
    const std::size_t mask = _buckets.size() - 1;
    std::size_t bucket = static_cast<std::size_t>(id.Number) & mask;
    while (_buckets[bucket] != Vacant && _addresses[_buckets[bucket]]->ID != id) bucket = (bucket + 1) & mask;
    return bucket;
  }

  void Enter(std::size_t entry) { _buckets[BucketOf(_addresses[entry]->ID)] = static_cast<std::uint32_t>(entry); }

  void FindAddresses() {
    for (std::vector<Model>& chunk : _chunks) {
      for (Model& model : chunk) _addresses.push_back(&model);
    }
  }

  std::vector<std::vector<Model>> _chunks;
  /// Where each model sits, in order: the look-ups and the walks go through these.
  std::vector<Model*> _addresses;
  std::vector<std::uint32_t> _buckets = std::vector<std::uint32_t>(64, Vacant);  // A power of two, half full at most.
};

}  // namespace Trovane
