#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Subsystem.h"

// What the player owns, written down as the game believes it, for the kill trial: at the end of
// each frame, before the store commits, a frame whose coins, food or accessories differ from
// the last line adds one line to the side file with the frame's number and the whole holding
// ("frame 812 coins=4990 Bowl=6 food Apple=3 Bread=1"). Each line is one unbuffered append, so
// a process killed at any moment leaves whole lines, and every line but the last is a frame
// that ended before the kill. Frames are counted for the whole process, across restarts.
class Ledger : public engine::Subsystem {
 public:
  explicit Ledger(const std::string& path);
  ~Ledger() override;
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  void EndOfFrame() override;

  // The holding as the line writes it after the frame number; empty while no pet has started.
  static std::string Holding();

 private:
  int fd_ = -1;
  std::string last_;
};
