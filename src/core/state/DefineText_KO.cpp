// Korean texts (the tables without a suffix): job names and lines by DEFINE::JOB, talk lines (16, the
// Korean set has its own selection), fever shouts of its own. "\n" is a line break in the speech bubble.
#include "core/state/DEFINE.h"

namespace Quellin::Global {

const DEFINE::JobTexts DEFINE::JOB_NAME{
    "근육 덕후",         // 0 MUSCLE_NERD
    "건설 노동자",       // 1 WORKER
    "택배 기사",         // 2 DELIVERYMAN
    "헬스 트레이너",     // 3 TRAINER
    "피트니스 모델",     // 4 MODEL
    "무술가",            // 5 STRONGMAN
    "파이터",            // 6 FIGHTER
    "정원사",            // 7 FLORIST
    "보디빌더",          // 8 BODYBUILDER
    "면 요리의 달인",    // 9 CHEF
    "프로레슬러",        // 10 PROWRESTLER
    "액션 스타",         // 11 ACTOR
    "인간 세탁기",       // 12 LAUNDRY
    "검투사",            // 13 GLADIATOR
    "특수부대원",        // 14 SPECIAL_FORCE
    "주스 장인",         // 15 JUICY
    "근육 레인저",       // 16 HERO
    "키보드 워리어",     // 17 KEYBOARD_WARRIOR
    "슈퍼히어로",        // 18 SUPER_HERO
    "지상 최강의 생물",  // 19 YUZIRO
};

const DEFINE::JobTexts DEFINE::JOB_DISCRIPTION{
    "점점 좋아지고 있어!",
    "근육이 모든 것을 지배한다!",
    "배송이 늦어 죄송합니다. 잠깐 화장실 좀…",
    "근육이 타오르는 걸 느껴 봐!",
    "촬영 전에 몸을 만들어야 해!",
    "마음. 몸. 영혼.",
    "내 근육 펀치를 이겨야 승산이 있다!",
    "내 식스팩처럼 활짝 피어나라!",
    "내 근육으로 세상을 쓸어버리겠다!",
    "비법이 뭐냐고? 전부 삼두근에서 나오지.",
    "리듬, 파워, 그리고 집중력!",
    "이 팔뚝 구경하러 왔어?",
    "이 동네에서 제일 빠른 세탁기!",
    "내 이름은 막시무스다!",
    "왼발! 왼발! 왼발, 오른발, 왼발!",
    "요즘 대세는 주스 다이어트!",
    "대자연의 근육은 내가 지킨다!",
    "익명의 장막 뒤에서!",
    "팬티는 겉에 입는 거야!",
    "아직 진짜는 보여 주지도 않았다!",
};

const std::array<std::string_view, 16> DEFINE::TALK_TEXT{
    "난 좀 대단한 사람이야.",
    "내 근육으로 \n세상을 쓸어버리겠다!",
    "하체 운동은 \n절대 거르지 마!",
    "바벨을 밀어낼 때 \n숨을 내쉬어!",
    "하체! 가슴! 등! \n어깨! 팔!",
    "내 근육 펀치를 이겨야 \n승산이 있다!",
    "난 '요일'로 끝나는 \n날에만 운동해.",
    "약은 끊었어. \n진짜야.",
    "늘 무겁게 드는 건 \n아니야. 농담이고.",
    "근육이 사람을 만든다.",
    "휴식일? 쉬는 근육은 \n어디 있는데?",
    "헬스장 거울은 셀카용이 \n아니라 자세 확인용!",
    "미니 게임을 하고 \n보석을 모아 봐!",
    "보석을 쓰면 \n더 빨리 성장해!",
    "근육 요정을 \n터치해 봐!",
    "피버 타임에는 에너지를 \n1.3배 더 받아!",
};

const DEFINE::FeverTexts DEFINE::TALK_TEXT_FEVER{"으랏차차!", "흐읍!", "끄으응!", "으아아!", "하압!"};

}  // namespace Quellin::Global
