#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"

// One piece of the match-three board. Its colour is its object's tag (a colour bomb's tag is
// "Color"); the special-piece markers are its children and go with it.
//
// Every frame it slides 60 % of the way towards its cell, first across, then up or down
// (independent of the frame's length: one cell takes three moving frames and lands on the
// fourth). In each moving frame it writes itself into its cell and starts one match search.
//
// A press and release on it make a swipe: longer than `swipeResist` in either axis, its angle
// picks a neighbour (right, up, left, down), the two exchange cells and CheckMoveCo settles
// the swap 0.5 s later: clearing if either is marked, else a swap back that gives the board
// back after one more 0.5 s. A swipe that finds no neighbour, or towards a cell that holds no
// piece (a gap a cascade has just opened), moves nothing and gives the board back at once.
//
// A secondary-button press over the piece makes it a colour bomb that keeps its own colour.
class DotController : public engine::Behaviour<DotController> {
 public:
  // The cell the piece belongs to.
  int column = 0;
  int row = 0;
  // The cell before the last swipe, where the partner went.
  int previousColumn = 0;
  int previousRow = 0;
  // Copies of column and row, refreshed every frame: the goal of the movement.
  int targetX = 0;
  int targetY = 0;
  // Marked for clearing.
  bool isMatched = false;
  // The partner of the last swipe.
  engine::Handle<DotController> otherDot;
  // Pointer at the press and at the release, world units.
  engine::Vec2 firstTouchPos{};
  engine::Vec2 finalTouchPos{};
  // Goal of the current movement step, world units.
  engine::Vec2 tempPos{};
  // Direction of the last swipe, degrees in -180..180, counter-clockwise from the right.
  float swipeAngle = 0.0f;
  // A press must travel more than this (world units) in at least one axis to be a swipe.
  float swipeResist = 1.0f;
  bool isColorBomb = false;
  bool isColumnBomb = false;
  bool isRowBomb = false;
  bool isAdjacentBomb = false;
  // Marker templates, shown as children of the piece when it becomes special.
  engine::Handle<engine::SceneObject> adjacentMarker;
  engine::Handle<engine::SceneObject> rowArrow;
  engine::Handle<engine::SceneObject> columnArrow;
  engine::Handle<engine::SceneObject> colorBomb;

  // The swipe's angle from firstTouchPos to finalTouchPos, then the move.
  void CalculateAngle();
  // Picks the direction by swipeAngle and the board's edges.
  void MovePieces();
  // Exchanges cells with the neighbour one grid step away (components truncated).
  void MovePiecesActual(engine::Vec2 direction);
  engine::Routine CheckMoveCo();

  void MakeRowBomb();
  void MakeColumnBomb();
  void MakeColorBomb();
  void MakeAdjacentBomb();

  void Start() override;
  void Update() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerOver() override;

 private:
  // One axis of the slide; `horizontal` picks which. Starts a search when it moves.
  void SlideAxis(bool horizontal);
  void AddMarker(const engine::Handle<engine::SceneObject>& marker);
};
