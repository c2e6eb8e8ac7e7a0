#pragma once

#include "rules/core/EntityName.h"
#include "screens/presentation/board/EntityViewData.h"
#include "stage/Node.h"

namespace Trovane {

struct EntityModel;
class Image;
class Particles;

/// An invader as it looks anywhere, on the board, a card or a page: it bobs and breathes, and wears its marks.
class EntityFigure : public Node {
 public:
  /// `side` is the size of its picture. Nothing of `entity` is kept.
  EntityFigure(const EntityModel& entity, float side);

  const EntityViewDataSO& Data() const { return _data; }

  void SetShielded(bool isShielded);
  void SetShocked(bool isShocked);
  void SetConstellation(bool hasConstellation);
  /// Sets the pips, the liveliness of its idling and, for the kinds that have one, the full-charge icon.
  void SetCharge(const EntityModel& entity);

  /// Turns it white for as long as it shakes. The tween ends with the shake.
  Tween Flash(float shakeSeconds);
  /// Turns it white for good.
  Tween Whiten();

 protected:
  void Update(float deltaTime) override;

 private:
  void AddChargeMarks(const EntityModel& entity);
  void DrawPips(Painter& painter) const;

  EntityViewDataSO _data;
  float _side;
  float _randomStart;
  float _breath;
  float _frozenFor = 0;
  int _charge = 0;
  int _maxCharge = 0;
  bool _isShielded = false;
  Node& _shadow;
  Node& _mediator;
  Node& _footing;
  Image& _picture;
  Node& _shield;
  Node& _shock;
  Particles& _stars;
  Node* _chargeIcon = nullptr;
};

}  // namespace Trovane
