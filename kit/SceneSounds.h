#pragma once

// Each kind of scene's list of sound effects, entry by entry, named for the events that play
// them. The scenes build their lists in this order (scenes/ShellKit.h) and the game plays by
// these names; entry 0 is the navigation click in every list.
//
// The room (and the start menu).
struct RoomSounds {
  static constexpr int kClick = 0;
  static constexpr int kFed = 1;
  static constexpr int kBowlFilled = 2;
  static constexpr int kToilet = 3;
  // The pet tapped, a poop cleaned away.
  static constexpr int kCheered = 4;
  static constexpr int kDogHappy = 5;
  static constexpr int kDogRefuses = 6;
  static constexpr int kCatRefuses = 7;
  static constexpr int kCatHappy = 8;
  static constexpr int kCount = 9;
};

// The food shop, the pet shop and the clinic.
struct ShopSounds {
  static constexpr int kClick = 0;
  // Paid for a purchase or a healing.
  static constexpr int kPaid = 1;
  static constexpr int kTooPoor = 2;
  static constexpr int kMenuClosed = 3;
  static constexpr int kMenuOpened = 4;
  static constexpr int kCount = 5;
};

// The mini-game selection and the match-three board (its clearing sounds are a list apart).
struct ClickOnlySounds {
  static constexpr int kClick = 0;
  static constexpr int kCount = 1;
};

// The memory game.
struct MemorySounds {
  static constexpr int kClick = 0;
  static constexpr int kCardTurned = 1;
  static constexpr int kPairFound = 2;
  static constexpr int kCount = 3;
};

// The runner.
struct RunnerSounds {
  static constexpr int kClick = 0;
  static constexpr int kCoin = 1;
  static constexpr int kJump = 2;
  static constexpr int kCount = 3;
};
