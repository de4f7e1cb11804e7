#include "platform/runtime/interrupted_drafts.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace palko {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The paths of the drafts that live now. The handler reads them while the rest of the program may be between
// any two statements, so each is published whole, and cleared before its text goes.
std::array<std::atomic<const char*>, 16> drafts{};

extern "C" void remove_drafts(int signal) {
  for (const std::atomic<const char*>& draft : drafts) {
    if (const char* path = draft.load()) ::unlink(path);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);  // delivered as soon as the handler returns
}

void handle_interruptions() {
  static const bool handled = [] {
    for (const int signal : kSignals) {
      struct sigaction now {};
      if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
      struct sigaction removing {};
      removing.sa_handler = remove_drafts;
      sigemptyset(&removing.sa_mask);
      for (const int other : kSignals) sigaddset(&removing.sa_mask, other);
      ::sigaction(signal, &removing, nullptr);
    }
    return true;
  }();
  (void)handled;
}

}  // namespace

InterruptedDraft::InterruptedDraft(std::string path) : path_(std::move(path)) {
  handle_interruptions();
  for (size_t slot = 0; slot < drafts.size(); ++slot) {
    const char* empty = nullptr;
    if (drafts[slot].compare_exchange_strong(empty, path_.c_str())) {
      slot_ = static_cast<int>(slot);
      return;
    }
  }
}

InterruptedDraft::~InterruptedDraft() {
  if (slot_ >= 0) drafts[slot_].store(nullptr);
}

}  // namespace palko
