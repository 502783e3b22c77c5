#pragma once
// What the headless script player reads and drives in a session: the game's fields, its
// stores and the service doubles.
#include "app/session.h"
#include "runtime/script/script.h"

namespace escape::app {

class HeadlessHost : public rt::script::Host {
 public:
  // The host owns the session, so that `restart` can start the app anew with the same options.
  HeadlessHost(std::unique_ptr<Session> session, Options options) : session_(std::move(session)), options_(std::move(options)) {}

  // False once a restart has failed: the app did not start again, and there is no session.
  bool running() const { return session_ != nullptr; }
  Session& session() { return *session_; }
  rt::Runtime& runtime() override { return session_->runtime(); }
  rt::Lifecycle& lifecycle() override { return session_->lifecycle(); }
  std::string network(bool on) override;
  std::string restart() override;
  std::string browserOpener(bool present) override;
  std::string ads(const std::vector<std::string>& words) override;
  std::optional<rt::Value> rootField(const std::string& name) override;
  std::optional<rt::Value> levelField(const std::string& name) override;
  std::optional<rt::Value> storeValue(const std::string& store, const std::string& key) override;
  bool storeEmpty(const std::string& store) override;
  std::optional<bool> soundPlaying(const std::string& name) override;
  std::vector<std::string> browserOpened() override;
  bool adState(rt::script::AdUnit unit, rt::script::AdState state) override;

 private:
  std::unique_ptr<Session> session_;
  Options options_;
};

}  // namespace escape::app
