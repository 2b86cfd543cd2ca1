/*
 * Drives the runner pet frame by frame and puts a run back to its beginning when it ends. Start
 * saves the opening speed, milestone and spacing before a speed-up can change them, and EndRun
 * copies them back, so a new run needs no second Start. The score is raised from outside; Update
 * only compares it with the best.
 */
#include "runner/PlayPetController.h"

#include <cassert>
#include <string>

#include "pet/FirstTimeHint.h"
#include "pet/PetController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/Prefs.h"
#include "platform/view/Input.h"
#include "platform/view/WorldPointer.h"
#include "runner/GameManager.h"
#include "runner/RunnerSounds.h"

void PlayPetController::Awake() { instance = self(); }

void PlayPetController::Start() {
  theRB = engine::HandleTo(GetComponent<engine::Rigidbody2D>());
  assert(theRB && "PlayPetController: add a Rigidbody2D to the runner pet's object");
  score = 0;
  jumpTimeCounter = jumpTime;

  moveSpeedStore = moveSpeed;
  speedIncreaseMilestoneStore = speedIncreaseMilestone;
  speedMilestoneCount = speedIncreaseMilestone;
  speedMilestoneCountStore = speedIncreaseMilestone;

  ShowScore();
  if (engine::Prefs::HasKey(kHighScoreKey)) highscore = engine::Prefs::GetInt(kHighScoreKey);
  ShowHighscore();
}

void PlayPetController::Update() {
  if (auto* pet = PetController::instance.get()) pet->Play();

  onGround = groundCheck && engine::Physics2D::OverlapCircle(groundCheck->transform().position(),
                                                             groundCheckRadius, ground) != nullptr;
  SpeedUpAtMilestone();

  if (engine::Rigidbody2D* body = theRB.get()) {
    // Only the horizontal speed is forced. The vertical one is passed through, so a rise or a fall
    // carries on.
    body->SetVelocity({moveSpeed, body->velocity().y});
    Jump(*body);
  }
  KeepBestScore();
}

void PlayPetController::SpeedUpAtMilestone() {
  if (transform().position().x <= speedMilestoneCount) return;
  // The milestone moves on by the old spacing, and only then does the spacing grow: from 100 with
  // a multiplier of 1.5, the milestones fall at 100, 200 and 350.
  speedMilestoneCount += speedIncreaseMilestone;
  speedIncreaseMilestone *= speedMultiplier;
  moveSpeed *= speedMultiplier;
}

// Space jumps as the pointer does: pressed to take off, held to fly higher.
void PlayPetController::Jump(engine::Rigidbody2D& body) {
  using engine::Input;
  using engine::Key;
  using engine::WorldPointer;
  if ((WorldPointer::GetButtonDown() || Input::GetKeyDown(Key::Space)) && onGround) {
    runner::PlayJumpSound(engine::Random::Range(0.9f, 1.1f));
    hints::Done(hints::kJump);
    body.SetVelocity({body.velocity().x, jumpForce});
  }
  if ((WorldPointer::GetButton() || Input::GetKey(Key::Space)) && jumpTimeCounter > 0.0f) {
    body.SetVelocity({body.velocity().x, jumpForce});
    jumpTimeCounter -= engine::Time::delta();
  }
  if (WorldPointer::GetButtonUp() || Input::GetKeyUp(Key::Space)) jumpTimeCounter = 0.0f;
  // `onGround` was read before the take-off, so this refill still runs in the take-off frame and
  // gives back the time the hold has just used. Coming after the release check, it also wins over
  // a release made on the ground.
  if (onGround) jumpTimeCounter = jumpTime;
}

void PlayPetController::KeepBestScore() {
  // An equal score returns here too, so the stored best is written only when it is beaten.
  if (score <= highscore) return;
  highscore = score;
  engine::Prefs::SetInt(kHighScoreKey, highscore);
  ShowHighscore();
}

void PlayPetController::ShowScore() {
  if (scoreText) scoreText->text = "Score: " + std::to_string(score);
}

// Written when the best changes rather than every frame: the label reads the same either way.
void PlayPetController::ShowHighscore() {
  if (highscoreText) highscoreText->text = "Best Score: " + std::to_string(highscore);
}

void PlayPetController::OnCollisionEnter(engine::Collider& other) { Touched(other); }
void PlayPetController::OnTriggerEnter(engine::Collider& other) { Touched(other); }

void PlayPetController::Touched(const engine::Collider& other) {
  if (other.gameObject().CompareTag("killbox")) EndRun();
}

void PlayPetController::EndRun() {
  if (auto* manager = GameManager::instance.get()) manager->RestartGame();

  moveSpeed = moveSpeedStore;
  speedMilestoneCount = speedMilestoneCountStore;
  speedIncreaseMilestone = speedIncreaseMilestoneStore;

  // Has to read the score before the next line clears it.
  if (totalPointsText) totalPointsText->text = std::to_string(score) + "$";
  score = 0;
  ShowScore();
}
