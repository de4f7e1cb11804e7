#include "platform/runtime/interrupted_drafts.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace palko {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// The paths of the drafts that live now. The handler reads them while the rest of the program may be between
// any two statements, so each is published whole, and cleared before its text goes.
std::array<std::atomic<const char*>, 16> drafts{};

void remove_drafts(int signal) {
  for (const std::atomic<const char*>& draft : drafts) {
    if (const char* path = draft.load()) ::unlink(path);
  }
  std::signal(signal, SIG_DFL);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
  std::raise(signal);
  // Process 1 of a namespace, as a run in a container is, ignores a signal at its default: it ends as the
  // signal would have ended it, with the status that a shell gives such an end.
  ::_exit(128 + signal);
}

sigset_t handled_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kSignals) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

void handle_interruptions() {
  static const bool handled = [] {
    for (const int signal : kSignals) {
      struct sigaction now {};
      if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
      struct sigaction removing {};
      removing.sa_handler = remove_drafts;
      removing.sa_mask = handled_signals();
      ::sigaction(signal, &removing, nullptr);
    }
    return true;
  }();
  (void)handled;
}

namespace {

// Holds the handled signals back while it lives; one that comes meanwhile is delivered at its end.
class HeldSignals {
 public:
  HeldSignals() {
    const sigset_t held = handled_signals();
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

int list(const std::string& path) {
  for (size_t slot = 0; slot < drafts.size(); ++slot) {
    const char* empty = nullptr;
    if (drafts[slot].compare_exchange_strong(empty, path.c_str())) return static_cast<int>(slot);
  }
  return -1;
}

void unlist(int& slot) {
  if (slot >= 0) drafts[slot].store(nullptr);
  slot = -1;
}

// Eight letters and digits: a name that another run chose is met once in a trillion or so.
std::string random_name() {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[8];
  for (size_t got = 0; got < sizeof bytes;) {
    const ssize_t more = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (more < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category());
    if (more > 0) got += more;
  }
  std::string name = ".palko-";
  for (const unsigned char byte : bytes) name += kLetters[byte % (sizeof kLetters - 1)];
  static_assert(sizeof ".palko-" - 1 + sizeof bytes == Draft::kNameLength);
  return name;
}

int make_new(const std::string& path, mode_t mode) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

}  // namespace

Draft::Draft(const std::filesystem::path& folder, mode_t mode, const char* companion) {
  handle_interruptions();
  constexpr int kTries = 100;
  const HeldSignals held;
  int cause = EEXIST;
  for (int tries = 0; tries < kTries && cause == EEXIST; ++tries) {
    path_ = folder / random_name();
    companion_ = companion ? path_ + companion : "";
    descriptor_ = make_new(path_, mode);
    if (descriptor_ < 0) {
      cause = errno;
      continue;
    }
    if (const int beside = companion ? make_new(companion_, mode) : -2; beside != -1) {
      if (beside >= 0) ::close(beside);
      slots_[0] = list(path_);
      if (companion) slots_[1] = list(companion_);
      return;
    }
    cause = errno;
    ::close(std::exchange(descriptor_, -1));
    ::unlink(path_.c_str());
  }
  throw std::system_error(cause, std::generic_category());
}

Draft::~Draft() {
  close();
  if (path_.empty()) return;
  ::unlink(path_.c_str());
  if (!companion_.empty()) ::unlink(companion_.c_str());
  for (int& slot : slots_) unlist(slot);
}

void Draft::close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

void Draft::taken() {
  close();
  if (!companion_.empty()) ::unlink(companion_.c_str());
  for (int& slot : slots_) unlist(slot);
  path_.clear();
}

}  // namespace palko
