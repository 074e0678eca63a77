// Japanese texts (the _JP tables): job names and lines by DEFINE::JOB, talk lines, fever shouts of its
// own. "\n" is a line break in the speech bubble.
#include "core/state/DEFINE.h"

namespace Quellin::Global {

const DEFINE::JobTexts DEFINE::JOB_NAME_JP{
    "筋肉オタク",          // 0 MUSCLE_NERD
    "建設作業員",          // 1 WORKER
    "配達ドライバー",      // 2 DELIVERYMAN
    "ヘルストレーナー",    // 3 TRAINER
    "フィットネスモデル",  // 4 MODEL
    "武道家",              // 5 STRONGMAN
    "ファイター",          // 6 FIGHTER
    "庭師",                // 7 FLORIST
    "ボディビルダー",      // 8 BODYBUILDER
    "麺の達人",            // 9 CHEF
    "プロレスラー",        // 10 PROWRESTLER
    "アクションスター",    // 11 ACTOR
    "人間洗濯機",          // 12 LAUNDRY
    "剣闘士",              // 13 GLADIATOR
    "特殊部隊",            // 14 SPECIAL_FORCE
    "ジューサー",          // 15 JUICY
    "マッスルレンジャー",  // 16 HERO
    "キーボード戦士",      // 17 KEYBOARD_WARRIOR
    "スーパーヒーロー",    // 18 SUPER_HERO
    "地上最強の生物",      // 19 YUZIRO
};

const DEFINE::JobTexts DEFINE::JOB_DISCRIPTION_JP{
    "いい感じに仕上がってきたぞ！",
    "筋肉こそがすべてを制す！",
    "遅れて申し訳ございません。ちょっとトイレに…。",
    "筋肉が燃えるのを感じろ！",
    "撮影に向けて体を仕上げなきゃ！",
    "心。体。魂。",
    "俺のマッスルパンチを破らなければ勝ち目はないぞ！",
    "俺のシックスパックのように咲き誇れ！",
    "この筋肉で世界を滅ぼしてやる！",
    "秘伝のレシピ？すべては上腕三頭筋にあるのさ。",
    "リズム、パワー、そして集中力！",
    "この腕っぷしを見に来たのか？",
    "この街で一番速い洗濯機さ！",
    "我が名はマキシマス！",
    "左、左、左、右、左！",
    "今はジュースダイエットが大流行！",
    "母なる自然の筋肉は俺が守る！",
    "匿名のベールに隠れて！",
    "パンツは外にはく！",
    "まだまだこんなもんじゃないぞ！",
};

const std::array<std::string_view, 17> DEFINE::TALK_TEXT_JP{
    "俺ってけっこう大物なんだ。",
    "この筋肉で\n世界を滅ぼしてやる！",
    "脚の日は絶対にサボるな！",
    "バーベルを押し上げるときに\n息を吐け！",
    "脚！胸！背中！\n肩！腕！",
    "俺のマッスルパンチを破らなきゃ\n勝ち目はないぞ！",
    "筋トレでガンが\n治ったんだ！",
    "筋トレは「曜日」が\nつく日だけにしてる。",
    "ステロイドはもうやめた。\n本当だって。",
    "いつも重いのを挙げてる\nわけじゃない。うそだけど。",
    "筋肉が男をつくる。",
    "休養日？休む筋肉は\nどこにあるんだ？",
    "ジムの鏡はフォーム確認用。\n自撮り用じゃない。",
    "ミニゲームで\nジュエルをゲットしよう！",
    "ジュエルを使えば\nもっと効率よく成長！",
    "筋肉の妖精を\nタップしてみて！",
    "フィーバータイム中は\nエネルギーが1.3倍！",
};

const DEFINE::FeverTexts DEFINE::TALK_TEXT_FEVER_JP{"うおおおっ！", "ふんっ！", "どりゃあ！", "ぬおおっ！",
                                                    "せいやっ！"};

}  // namespace Quellin::Global
