/*
 * Gives the physics tests a running world, ways to advance it and short helpers for making
 * objects. SetUp attaches the PhysicsWorld before the game starts, and the tests then create
 * objects and call the run helpers, which drive World::Frame. Logging is cleared and silenced and
 * the random seed fixed, so that tests do not affect one another.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::testing {

// A started, empty world with a PhysicsWorld added; objects are made by the tests.
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(11);
    physics.emplace();
    world.emplace();
    world->AddSubsystem(&*physics);
    world->StartGame();
  }
  void TearDown() override {
    // The world goes first because it holds a pointer to the physics subsystem.
    world.reset();
    physics.reset();
    Log::SetEcho(true);
  }

  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame count. 0.2 s is 12 frames, but a quotient of 11.9999
    // would be cut to 11 without it.
    const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5f);
    for (int i = 0; i < frames; ++i) world->Frame(kFrameSeconds);
  }

  // Frames of exactly one physics step each.
  void RunFixedSteps(int steps) {
    for (int i = 0; i < steps; ++i) world->Frame(World::kFixedStepSeconds);
  }

  SceneObject& MakeBox(const std::string& name, Vec2 position, Vec2 size = {1.0f, 1.0f}) {
    SceneObject& o = world->CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider2D>()->size = size;
    return o;
  }
  SceneObject& MakeCircle(const std::string& name, Vec2 position, float radius) {
    SceneObject& o = world->CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<CircleCollider2D>()->radius = radius;
    return o;
  }
  SceneObject& MakeFallingBox(const std::string& name, Vec2 position) {
    SceneObject& o = MakeBox(name, position);
    o.AddComponent<Rigidbody2D>();
    return o;
  }

  // Gives an empty string for no collider, so a miss can be compared like a name.
  static std::string NameOf(const Collider* c) { return c ? c->gameObject().name : ""; }

  // Physics first, so a test can take it away while the world runs on.
  std::optional<PhysicsWorld> physics;
  std::optional<World> world;
};

}  // namespace engine::testing
