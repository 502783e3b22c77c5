// The flags and slots of the app shell that the headless player reads with `flag NAME`.
#include "engine/level_engine.h"
#include "engine/named_fields.h"
#include "shell/main_class.h"

namespace escape {

namespace {

// A slot reads as the name of the level object it holds ("Level2"), or null.
template <auto Slot>
Value slotField(const MainClass& m) {
  // Slot is a pointer to member fixed at compile time, so each instantiation is an ordinary
  // function that fits in the table below. The reference avoids copying the shared_ptr.
  const std::shared_ptr<LevelEngine>& s = m.*Slot;
  // The digit comes from the object's own number(), not from which slot holds it: an object
  // numbered 2 reads "Level2" even in Obj1. An empty slot is caught before the dereference.
  return s ? Value("Level" + std::to_string(s->number())) : Value();
}

}  // namespace

std::optional<Value> MainClass::field(const std::string& name) const {
  using M = MainClass;
  // Static, so the table is built on the first call and then shared by every shell object. Its
  // rows therefore hold readers that take the object as an argument, never an address inside one.
  // The strings are separate from the member names: renaming a member leaves the script's name
  // alone, and a new flag needs a row here. interstitialVideoAd has its own reader because it
  // gives the ad's id, or null with no ad.
  static const NamedField<M> fields[] = {
      {"LEVEL_NUM", plainField<&M::LEVEL_NUM>},
      {"SELECT_CLIP", clipField<&M::SELECT_CLIP>},
      {"Obj1", slotField<&M::Obj1>},
      {"Obj2", slotField<&M::Obj2>},
      {"Obj3", slotField<&M::Obj3>},
      {"GAME_STARTED", plainField<&M::GAME_STARTED>},
      {"GAME_DEACTIVE", plainField<&M::GAME_DEACTIVE>},
      {"HOME_PRESSED", plainField<&M::HOME_PRESSED>},
      {"HINT_PRESSED", plainField<&M::HINT_PRESSED>},
      {"MUTE_PRESSED", plainField<&M::MUTE_PRESSED>},
      {"gameInterPause", plainField<&M::gameInterPause>},
      {"GAME_LEVEL1_END", plainField<&M::GAME_LEVEL1_END>},
      {"GAME_LEVEL2_END", plainField<&M::GAME_LEVEL2_END>},
      {"GAME_LEVEL3_END", plainField<&M::GAME_LEVEL3_END>},
      {"LevelCompletbg", plainField<&M::LevelCompletbg>},
      {"GAME_ONCE", plainField<&M::GAME_ONCE>},
      {"onLoaderStart", plainField<&M::onLoaderStart>},
      {"SCREEN_DISMISS", plainField<&M::SCREEN_DISMISS>},
      {"isBackground", plainField<&M::isBackground>},
      {"BackPressed", plainField<&M::BackPressed>},
      {"ExitAdShow", plainField<&M::ExitAdShow>},
      {"OnLoaderComplete", plainField<&M::OnLoaderComplete>},
      {"LoadOnce", plainField<&M::LoadOnce>},
      {"OnAdComplete", plainField<&M::OnAdComplete>},
      {"addisposed", plainField<&M::addisposed>},
      {"FinalAdShow", plainField<&M::FinalAdShow>},
      {"RequestFilled", plainField<&M::RequestFilled>},
      {"interstitialVideoAd", [](const M& m) { return m.interstitialVideoAd ? Value(m.interstitialVideoAd->id) : Value(); }},
      {"GAME_MC_SUB", clipField<&M::GAME_MC_SUB>},
      {"ADSCLIP", clipField<&M::ADSCLIP>},
      {"ADS_SUBCLIP", clipField<&M::ADS_SUBCLIP>},
  };
  // The object is supplied only here, which lets one table serve them all.
  return readNamed(fields, *this, name);
}

}  // namespace escape
