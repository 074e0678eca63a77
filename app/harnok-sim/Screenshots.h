#pragma once
// harnok-sim screenshots [--out DIR] [--save-to DIR] [--lang ko|...]: plays the game headless with a scripted
// player (fixed wall clock, fixed seeds, English unless --lang) and writes the reviewers' pictures into DIR
// (default: the source tree's docs/screenshots):
//   intro_1.png .. intro_3.png          three moments of the intro
//   main_new_game.png                   the game screen of a new game
//   main_mid_game.png                   after twenty minutes of play (taps, levels, a job, a home, a car)
//   panel_mental.png .. panel_shop.png  each panel open in that state (panel_home_vehicles.png: the cars)
//   popup_new_job.png                   the popup of the first job taken
//   fever.png, drone.png, popup_drone_ad.png
//   popup_settings.png, popup_quit.png  the settings popup, the quit popup of the back key
//   popup_reward.png, popup_daily.png   the player back the next morning: offline reward, then calendar
//   main_returning.png                  and the game screen after both are answered
// --save-to keeps the first evening's data directory (the player at about 19:25 on 15 March 2024), so the
// window can be opened on it: harnok --data-dir DIR --now "2024-03-16 09:00:00".
// Exit code 0 when every picture was written.
namespace harnok {

int RunScreenshots(int argc, char** argv);

}  // namespace harnok
