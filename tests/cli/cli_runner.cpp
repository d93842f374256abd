/*
 * Builds one shell command that enters the test's folder and starts the program, then collects
 * standard output through a pipe and standard error from a file in that folder.
 */
#include "cli/cli_runner.h"

#include <sys/wait.h>

#include <cstdio>

namespace veltaro::test {

std::string shell_quoted(const std::string& arg) {
  std::string q = "'";
  // A quote inside the text closes the word, adds an escaped quote and reopens it.
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

CliResult run_cli(const std::vector<std::string>& args, const TempDir& dir) {
  std::string cmd = "cd " + shell_quoted(dir.path().string()) + " && " + shell_quoted(VELTARO_CLI);
  for (const auto& a : args) cmd += " " + shell_quoted(a);
  const std::string err_file = dir.file("stderr.txt");
  cmd += " 2>" + shell_quoted(err_file);
  CliResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = read_file(err_file);
  return r;
}

}  // namespace veltaro::test
