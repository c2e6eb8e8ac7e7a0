#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Archive.h"

namespace Trovane {

/// The invaders or the artifacts of a run, in the order of their registration. A model is never removed and never
/// moves, so a task can hold a reference to one while nested tasks add more.
template <class Model>
class ModelTable {
 public:
  using Key = decltype(Model::ID);

  ModelTable() = default;
  ModelTable(const ModelTable& other) : _models(other._models), _buckets(other._buckets) { FindAddresses(); }
  ModelTable(ModelTable&&) noexcept = default;
  ModelTable& operator=(const ModelTable& other) {
    if (this != &other) *this = ModelTable(other);
    return *this;
  }
  ModelTable& operator=(ModelTable&&) noexcept = default;
  ~ModelTable() = default;

  auto begin() { return _models.begin(); }
  auto end() { return _models.end(); }
  auto begin() const { return _models.begin(); }
  auto end() const { return _models.end(); }
  std::size_t size() const { return _models.size(); }

  /// Null when no model has that identifier.
  const Model* Find(Key id) const {
    const std::uint32_t entry = _buckets[BucketOf(id)];
    return entry == Vacant ? nullptr : _addresses[entry];
  }
  Model* Find(Key id) { return const_cast<Model*>(std::as_const(*this).Find(id)); }

  Model& Add(Model model) {
    if (Find(model.ID)) throw std::invalid_argument(model.ID.ToString() + " is already registered");
    _addresses.push_back(&_models.emplace_back(std::move(model)));
    if (2 * _models.size() <= _buckets.size()) {
      Enter(_models.size() - 1);
    } else {
      _buckets.assign(2 * _buckets.size(), Vacant);
      for (std::size_t entry = 0; entry < _models.size(); ++entry) Enter(entry);
    }
    return _models.back();
  }

  void Serialize(Archive& archive) {
    const std::size_t count = archive.Length(size());
    if (!archive.IsReading()) {
      for (Model& model : _models) archive(model);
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

  /// Running numbers are as good as a perfect hash, so the first bucket tried is nearly always the right one.
  std::size_t BucketOf(Key id) const {
    const std::size_t mask = _buckets.size() - 1;
    std::size_t bucket = static_cast<std::size_t>(id.Number) & mask;
    while (_buckets[bucket] != Vacant && _addresses[_buckets[bucket]]->ID != id) bucket = (bucket + 1) & mask;
    return bucket;
  }

  void Enter(std::size_t entry) { _buckets[BucketOf(_addresses[entry]->ID)] = static_cast<std::uint32_t>(entry); }

  void FindAddresses() {
    _addresses.reserve(_models.size());
    for (Model& model : _models) _addresses.push_back(&model);
  }

  std::deque<Model> _models;
  /// Where each model sits, which a deque would otherwise work out from its blocks at every look-up.
  std::vector<Model*> _addresses;
  std::vector<std::uint32_t> _buckets = std::vector<std::uint32_t>(64, Vacant);  // A power of two, half full at most.
};

}  // namespace Trovane
