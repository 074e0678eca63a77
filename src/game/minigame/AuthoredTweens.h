#pragma once
// The tweens a scene authors on a node and its children: each animator's state named "Play", played
// from its start.
namespace engine {
class Node;
}

namespace Prj::MiniGame {

class AuthoredTweens {
public:
    static constexpr const char* kState = "Play";
    static void Play(engine::Node& root);
};

}  // namespace Prj::MiniGame
