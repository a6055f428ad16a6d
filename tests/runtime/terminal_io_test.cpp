#include "runtime/terminal_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <string>
#include <thread>

namespace {

std::int64_t CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A terminal that another program left non-blocking and that takes the bytes slowly: the
// writer waits for room instead of trying again and again, and every byte arrives.
TEST(WriteFullyWaiting, WaitsForRoomOnANonBlockingDescriptorWithoutSpinning) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  fcntl(pipeFds[1], F_SETFL, fcntl(pipeFds[1], F_GETFL) | O_NONBLOCK);
  const std::string bytes(4 * fcntl(pipeFds[1], F_GETPIPE_SZ), 'x');
  bool written = false;
  std::thread writer([&] { written = runtime::WriteFullyWaiting(pipeFds[1], bytes); });
  clockid_t writerClock;
  ASSERT_EQ(pthread_getcpuclockid(writer.native_handle(), &writerClock), 0);
  // Once the pipe is full, a writer that waits uses no more processor time; one that spins
  // uses it all along. Nothing is read until it has shown it rests.
  bool rested = false;
  for (int tries = 0; tries < 50 && !rested; ++tries) {
    const std::int64_t before = CpuMs(writerClock);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    rested = CpuMs(writerClock) - before < 5;
  }
  std::string received;
  char buf[65536];
  while (received.size() < bytes.size()) {
    const ssize_t n = read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;
    received.append(buf, static_cast<std::size_t>(n));
  }
  writer.join();
  close(pipeFds[0]);
  close(pipeFds[1]);
  EXPECT_TRUE(rested);
  EXPECT_TRUE(written);
  EXPECT_EQ(received, bytes);
}

std::atomic<bool> stopAsked{false};
bool StopAsked() { return stopAsked; }
void Interrupted(int) {}

// A terminal that has stopped reading (a blocking descriptor, full) keeps the writer in
// write(); a signal that asks the caller to stop, and the caller's giveUp, get it out.
TEST(WriteFullyWaiting, GivesUpOnAFullTerminalWhenTheCallerSaysSoAfterASignal) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const std::string bytes(4 * fcntl(pipeFds[1], F_GETPIPE_SZ), 'x');
  struct sigaction sa {
  }, previous{};
  sa.sa_handler = Interrupted;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // as the terminal guard's: no restart of the write
  sigaction(SIGUSR2, &sa, &previous);
  stopAsked = false;
  std::atomic<bool> finished{false};
  bool written = true;
  std::thread writer([&] {
    written = runtime::WriteFullyWaiting(pipeFds[1], bytes, StopAsked);
    finished = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(finished) << "nothing reads the pipe: the writer waits";
  stopAsked = true;
  for (int tries = 0; tries < 100 && !finished; ++tries) {
    pthread_kill(writer.native_handle(), SIGUSR2);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(finished);
  if (!finished) {  // lets a writer that never gives up fail, so that join returns
    std::signal(SIGPIPE, SIG_IGN);
    close(pipeFds[0]);
    pipeFds[0] = -1;
  }
  writer.join();
  sigaction(SIGUSR2, &previous, nullptr);
  EXPECT_FALSE(written);
  if (pipeFds[0] >= 0) close(pipeFds[0]);
  close(pipeFds[1]);
}

// A terminal that is gone (nobody reads the other end) is a failure, not a wait.
TEST(WriteFullyWaiting, FailsWhereTheOtherEndIsGone) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  close(pipeFds[0]);
  void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_FALSE(runtime::WriteFullyWaiting(pipeFds[1], "lost"));
  std::signal(SIGPIPE, previous);
  close(pipeFds[1]);
}

}  // namespace
