// English texts (the _EN tables): job names and lines by DEFINE::JOB, talk lines, fever shouts.
// "\n" is a line break in the speech bubble; apostrophes are typographic.
#include "core/state/DEFINE.h"

namespace Quellin::Global {

// The table holds views of string literals, which live as long as the program, so nothing here is
// copied or freed. In UTF-8 the typographic apostrophe takes three bytes: the name at 19 shows 25
// characters but has a size() of 27, so a byte count is not a text width.
const DEFINE::JobTexts DEFINE::JOB_NAME_EN{
    "Muscle Nerd",                // 0 MUSCLE_NERD
    "Construction Worker",        // 1 WORKER
    "Delivery Driver",            // 2 DELIVERYMAN
    "Health Trainer",             // 3 TRAINER
    "Fit Model",                  // 4 MODEL
    "Martial Artist",             // 5 STRONGMAN
    "Fighter",                    // 6 FIGHTER
    "Gardener",                   // 7 FLORIST
    "Body Builder",               // 8 BODYBUILDER
    "Master of Noodles",          // 9 CHEF
    "Pro Wrestler",               // 10 PROWRESTLER
    "Action Star",                // 11 ACTOR
    "Human Washing Machine",      // 12 LAUNDRY
    "Gladiator",                  // 13 GLADIATOR
    "Special Forces",             // 14 SPECIAL_FORCE
    "Juicer",                     // 15 JUICY
    "Muscle Ranger",              // 16 HERO
    "Keyboard Warrior",           // 17 KEYBOARD_WARRIOR
    "Superhero",                  // 18 SUPER_HERO
    "World’s Greatest Organism",  // 19 YUZIRO
};

const DEFINE::JobTexts DEFINE::JOB_DISCRIPTION_EN{
    "You’re getting there!",
    "Muscles to rule them all!",
    "We apologize for the delay. Dropping a deuce.",
    "Feel the burn!",
    "Need to look good for my shoot!",
    "Mind. Body. Soul.",
    "You must defeat my muscle punch to stand a chance!",
    "Blossom and grow like my six-pack!",
    "I’ll decimate the world with my muscles!",
    "The secret recipe? It’s all in the triceps.",
    "Rhythm, power, and concentration!",
    "Come to see the gun show?",
    "Fastest washer this side of town!",
    "My name is Maximus!",
    "Left left left right left!",
    "Juice diets are all the rage!",
    "I will protect the muscles of mother nature!",
    "Behind a veil of anonymity!",
    "Undies on the outside!",
    "You haven’t seen nothing yet!",
};

// The size is fixed at 17: an extra entry does not compile, while a missing one leaves an empty
// view at the end without an error. Breaks are placed by hand, so a reworded line needs its "\n"
// set again. The 1.3 in the last entry is text, not computed.
const std::array<std::string_view, 17> DEFINE::TALK_TEXT_EN{
    "I’m kind of a big deal.",
    "I’ll decimate the world \nwith my muscles!",
    "Never skip leg day!",
    "Exhale as your press \nthe barbell away!",
    "Legs! Chest! Back! \nShoulders! Arms!",
    "You must defeat my muscle \npunch to stand a chance!",
    "Working out has cured \nmy cancer!",
    "I only work out on \ndays that end in y.",
    "I’m off the roids. \nI swear.",
    "I don’t always lift \nheavy. Just kidding.",
    "Muscles maketh man.",
    "Rest day? Where are \nthe rest muscles?",
    "Gym mirrors: For posture \nchecking, not selfies.",
    "Play mini games to \nscore jewels!",
    "Use jewels to more \neffectively see gains!",
    "Try tapping the muscle \nfairy!",
    "Receive 1.3 times more \nenergy during fever time!",
};

// Shouts have no line breaks, unlike many talk lines. The German table repeats these five strings,
// while the Japanese one has its own.
const DEFINE::FeverTexts DEFINE::TALK_TEXT_FEVER_EN{"ohhma", "eeeyouch", "harumph", "ugghh", "aaugh"};

}  // namespace Quellin::Global
