#pragma once
// The scripted player's way through the mini-games: from the game screen it opens the choice, starts
// each game whose rest is over, closes its tutorial, plays it the way a practised player does (the
// punch at full power on the gold mark, tapping the tanks every frame, the kick at the best angle, the
// arrow aimed against the shake), doubles the result by the advert, collects it and comes back to the
// choice.
//
//   MiniGamePlayer games(player);
//   games.onStage = [&](int type, MiniGamePlayer::Stage stage) { player.Shoot(...); };
//   games.PlayReady();
#include <functional>

namespace harnok {

class ScriptedPlayer;

class MiniGamePlayer {
public:
    enum class Stage { Start, MidPlay, Result };

    explicit MiniGamePlayer(ScriptedPlayer& player) : p_(player) {}

    // Called at the start of each game (its tutorial closed), once during the play and on the result.
    std::function<void(int type, Stage stage)> onStage;

    // True when some game's rest is over (each rest checked against the clock first).
    static bool AnyReady();
    // Plays every game that can be played now, from the game screen; returns how many were played
    // and collected. Leaves the game screen with no popup open.
    int PlayReady();
    // Plays game `type` from the game screen; false (one log line) when some step did not come.
    bool PlayOne(int type);

private:
    bool OpenChoice();
    bool PlayPunch();
    bool PlayTanks();
    bool PlayKick();
    bool PlayArchery();
    bool CollectResult();
    void Report(int type, Stage stage);
    bool Fail(const char* what);

    ScriptedPlayer& p_;
    int type_ = 0;
};

}  // namespace harnok
