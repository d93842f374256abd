/*
 * Forks a child to run a check under reduced rights or a file-size limit, and carries its failure
 * text back through a pipe for the parent to turn into a test result. Empty text means success.
 */
#include "support/child_process.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace veltaro::test {

namespace {
constexpr const char* kCannotDropRoot = "cannot become an unprivileged user";
}  // namespace

void in_child(const std::function<std::string()>& check, bool unprivileged, rlim_t file_size_limit) {
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(pipe_fds[0]);
    std::string failure;
    // The group goes first: once setuid has given up root, setgid would be refused.
    if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      failure = kCannotDropRoot;
    if (file_size_limit > 0) {
      const rlimit limit{file_size_limit, file_size_limit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) failure = "cannot set the file-size limit";
    }
    if (failure.empty()) failure = check();
    if (!failure.empty() && ::write(pipe_fds[1], failure.data(), failure.size()) < 0) failure.clear();
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string failure;
  char buf[4096];
  // Reading ends only when every write end is closed, so the parent closes its own first. Draining
  // before waitpid keeps a child with more text than the pipe holds from blocking forever.
  ssize_t got;
  while ((got = ::read(pipe_fds[0], buf, sizeof buf)) > 0) failure.append(buf, static_cast<size_t>(got));
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  if (failure == kCannotDropRoot) GTEST_SKIP() << "root here cannot become an unprivileged user";
  EXPECT_EQ(failure, "");
}

LockedFile::LockedFile(const std::string& name, const std::string& bytes, std::filesystem::perms perms) {
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  path = dir.write(name, bytes);
  // Set after the write, since perms may forbid writing.
  std::filesystem::permissions(path, perms);
}

}  // namespace veltaro::test
#endif
