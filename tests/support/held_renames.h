// The renames of a child process held as they are called: the first one waits inside the system call, before
// it has done anything, while the test changes the files, and then goes on as it was called, with the names
// looked up afresh. The kernel holds it (a seccomp filter that hands the calls to the test), so no timing
// decides what the call meets. The renames may also meet a file system that can't rename with renameat2's
// flags, as the kernel answers there.
#pragma once

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace palko {

class HeldRenames {
 public:
  // Whether renameat2 takes its flags, or refuses them with EINVAL.
  enum class Flags { Taken, Refused };

  explicit HeldRenames(Flags flags = Flags::Taken) : flags_(flags) {
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel_), 0);
  }
  HeldRenames(const HeldRenames&) = delete;
  HeldRenames& operator=(const HeldRenames&) = delete;
  ~HeldRenames() {
    for (const int descriptor : {channel_[0], channel_[1], listener_})
      if (descriptor >= 0) ::close(descriptor);
  }

  // In the child, before it runs the program: every rename that it calls from then on waits for the test.
  void hold_in_child() const {
    constexpr unsigned kLoad = BPF_LD | BPF_W | BPF_ABS, kIs = BPF_JMP | BPF_JEQ | BPF_K,
                       kGive = BPF_RET | BPF_K;
    sock_filter filter[] = {
        BPF_STMT(kLoad, offsetof(seccomp_data, arch)),
        BPF_JUMP(kIs, kArchitecture, 1, 0),
        BPF_STMT(kGive, SECCOMP_RET_ALLOW),
        BPF_STMT(kLoad, offsetof(seccomp_data, nr)),
        BPF_JUMP(kIs, SYS_renameat2, 3, 0),
        BPF_JUMP(kIs, SYS_renameat, 2, 0),
        BPF_JUMP(kIs, kRename, 1, 0),
        BPF_STMT(kGive, SECCOMP_RET_ALLOW),
        BPF_STMT(kGive, SECCOMP_RET_USER_NOTIF),
    };
    const sock_fprog program = {.len = sizeof filter / sizeof *filter, .filter = filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) ::_exit(126);
    const int listener = static_cast<int>(
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
    if (listener < 0) ::_exit(126);
    // The listener goes to the test; the child keeps no copy of it.
    char one = 1;
    iovec part = {.iov_base = &one, .iov_len = 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message = {
        .msg_iov = &part, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &listener, sizeof listener);
    if (::sendmsg(channel_[1], &message, 0) != 1) ::_exit(126);
    ::close(listener);
  }

  // In the test: holds each rename of `child` while `meanwhile` runs with its number, from 1, and lets it go
  // on, until the child ends. A signal that `meanwhile` sends reaches the call while it is held, unless the
  // child holds the signal back. Returns how many renames it held; the child's status is still to be
  // collected.
  int held(pid_t child, const std::function<void(int call)>& meanwhile) {
    if (!receive_listener()) return 0;
    int calls = 0;
    for (;;) {
      pollfd waiting = {.fd = listener_, .events = POLLIN};
      if (::poll(&waiting, 1, 10) > 0 && (waiting.revents & POLLIN) != 0) {
        seccomp_notif call{};
        if (::ioctl(listener_, SECCOMP_IOCTL_NOTIF_RECV, &call) == 0) {
          meanwhile(++calls);
          if (!until_a_signal_is_taken(call)) continue;
          seccomp_notif_resp answer = {.id = call.id, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
          if (flags_ == Flags::Refused && call.data.nr == SYS_renameat2 && call.data.args[4] != 0)
            answer = {.id = call.id, .error = -EINVAL};
          ::ioctl(listener_, SECCOMP_IOCTL_NOTIF_SEND, &answer);
        }
        continue;
      }
      siginfo_t ended{};
      if (::waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child)
        return calls;
    }
  }

 private:
  // Waits while the calling thread has a signal pending that it doesn't hold back: the signal ends the wait
  // in the call, which is then given up. Returns whether the call still waits for its answer.
  bool until_a_signal_is_taken(const seccomp_notif& call) const {
    const std::string status = "/proc/" + std::to_string(call.pid) + "/status";
    for (;;) {
      if (::ioctl(listener_, SECCOMP_IOCTL_NOTIF_ID_VALID, &call.id) != 0) return false;
      std::ifstream lines(status);
      unsigned long long pending = 0, blocked = 0;
      for (std::string line; std::getline(lines, line);) {
        const auto mask = [&] { return std::stoull(line.substr(sizeof "SigPnd:"), nullptr, 16); };
        if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) pending |= mask();
        if (line.starts_with("SigBlk:")) blocked = mask();
      }
      if ((pending & ~blocked) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

#if defined(__x86_64__)
  static constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  static constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#endif
#ifdef SYS_rename
  static constexpr long kRename = SYS_rename;
#else
  static constexpr long kRename = SYS_renameat;  // a system that renames only with renameat and renameat2
#endif

  bool receive_listener() {
    char one = 0;
    iovec part = {.iov_base = &one, .iov_len = 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message = {
        .msg_iov = &part, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    pollfd waiting = {.fd = channel_[0], .events = POLLIN};
    if (::poll(&waiting, 1, 10000) != 1 || ::recvmsg(channel_[0], &message, 0) != 1) return false;
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_type != SCM_RIGHTS) return false;
    std::memcpy(&listener_, CMSG_DATA(header), sizeof listener_);
    return true;
  }

  Flags flags_;
  int channel_[2] = {-1, -1};
  int listener_ = -1;
};

}  // namespace palko
