// A coin on the track. Generated levels say which piece and which pickup place it
// stands on; hand-made levels find their coins by identity and leave both 0.
#pragma once

#include "engine/scene/component.h"

class Pickup : public engine::Component {
 public:
  int PieceIndex() const { return pieceIndex_; }
  void SetPieceIndex(int index) { pieceIndex_ = index; }
  int PickupIndex() const { return pickupIndex_; }
  void SetPickupIndex(int index) { pickupIndex_ = index; }

 private:
  int pieceIndex_ = 0;
  int pickupIndex_ = 0;
};
