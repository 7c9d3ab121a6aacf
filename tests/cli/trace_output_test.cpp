// solve --trace, text and JSON: written row by row as the cycles end (text) or once the
// calculation is over (JSON, whose members before "trace" need the result), in exactly the bytes
// that a whole-document dump gives; and a run of 100000 cycles in a few megabytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "run_cli.h"
#include "spawn_cli.h"
#include "tests/support/named_rows.h"

namespace {

using zerocorda::testing_support::CliRun;
using zerocorda::testing_support::PrintTo;
using zerocorda::testing_support::RunCli;
using zerocorda::testing_support::SpawnCli;
using zerocorda::testing_support::SpawnedRun;

struct TraceRow {
  const char* name;
  const char* arguments;
  int exitCode;
  const char* out;
};

class Trace : public testing::TestWithParam<TraceRow> {};

TEST_P(Trace, WritesEveryRowInPlace) {
  const CliRun run = RunCli(GetParam().arguments);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, GetParam().out);
}

// 2x - 1 on [0, 1]: the initial chord hits 1/2 exactly, one cycle. x^2 - 2x on [0, 3]: F(a) is
// 0, and the first cycle divides 0 by 0. x^2 - 2 on [2, 3]: no chord at all.
INSTANTIATE_TEST_SUITE_P(
    Cli, Trace,
    testing::Values(
        TraceRow{"OneCycleText", "solve --trace --a 0 --b 1 --c1 2 --c0 -1", 0,
                 "F(a)  = -1.00000000000000000000e+00\n"
                 "F(b)  = 1.00000000000000000000e+00\n"
                 "x0    = 5.00000000000000000000e-01  (initial chord)\n"
                 "F(x0) = 0.00000000000000000000e+00\n"
                 "fixed end: a\n"
                 " cycle  x                           F(x)                        correction\n"
                 "     1  5.00000000000000000000e-01  0.00000000000000000000e+00  "
                 "0.00000000000000000000e+00\n"
                 "x after cycle 1 = 5.00000000000000000000e-01\n"
                 "X=0.5\n"
                 "N° cicli=1\n"},
        TraceRow{
            "OneCycleJson", "solve --trace --json --a 0 --b 1 --c1 2 --c0 -1", 0,
            R"({"applicable":true,"boxes":{"a":"0","b":"1","c0":"-1","c1":"2","c2":"0","c3":"0",)"
            R"("c4":"0","c5":"0","choice":"1","cycles":"1","x":"0.5"},"cycles":"1","error":null,)"
            R"("trace":{"cycles":[{"correction":{"decimal":"0.00000000000000000000e+00",)"
            R"("hex":"00000000000000000000"},"cycle":1,"fx":{"decimal":)"
            R"("0.00000000000000000000e+00","hex":"00000000000000000000"},"next":{"decimal":)"
            R"("5.00000000000000000000e-01","hex":"3FFE8000000000000000"},"x":{"decimal":)"
            R"("5.00000000000000000000e-01","hex":"3FFE8000000000000000"}}],"fa":{"decimal":)"
            R"("-1.00000000000000000000e+00","hex":"BFFF8000000000000000"},"fb":{"decimal":)"
            R"("1.00000000000000000000e+00","hex":"3FFF8000000000000000"},"fixed_end":"a",)"
            R"("fx0":{"decimal":"0.00000000000000000000e+00","hex":"00000000000000000000"},)"
            R"("x0":{"decimal":"5.00000000000000000000e-01","hex":"3FFE8000000000000000"}},)"
            R"("x":"0.5"})"
            "\n"},
        TraceRow{"FaultAfterTheChordText", "solve --trace --choice 1 --a 0 --b 3 --c2 1 --c1 -2", 1,
                 "F(a)  = 0.00000000000000000000e+00\n"
                 "F(b)  = 3.00000000000000000000e+00\n"
                 "x0    = 0.00000000000000000000e+00  (initial chord)\n"
                 "F(x0) = 0.00000000000000000000e+00\n"
                 "fixed end: a\n"
                 " cycle  x                           F(x)                        correction\n"},
        TraceRow{
            "FaultAfterTheChordJson", "solve --trace --json --choice 1 --a 0 --b 3 --c2 1 --c1 -2",
            1,
            R"({"boxes":{"a":"0","b":"3","c0":"0","c1":"-2","c2":"1","c3":"0","c4":"0","c5":"0",)"
            R"("choice":"1","cycles":"","x":""},"error":{"class":"EInvalidOp","message":)"
            R"("Invalid floating point operation"},"trace":{"cycles":[],"fa":{"decimal":)"
            R"("0.00000000000000000000e+00","hex":"00000000000000000000"},"fb":{"decimal":)"
            R"("3.00000000000000000000e+00","hex":"4000C000000000000000"},"fixed_end":"a",)"
            R"("fx0":{"decimal":"0.00000000000000000000e+00","hex":"00000000000000000000"},)"
            R"("x0":{"decimal":"0.00000000000000000000e+00","hex":"00000000000000000000"}}})"
            "\n"},
        TraceRow{
            "NoChordJson", "solve --trace --json --choice 1 --a 2 --b 3 --c2 1 --c0 -2", 3,
            R"({"applicable":false,"boxes":{"a":"2","b":"3","c0":"-2","c1":"0","c2":"1","c3":"0",)"
            R"("c4":"0","c5":"0","choice":"1","cycles":"","x":"Metodo non applicabile"},)"
            R"("cycles":null,"error":null,"trace":{"cycles":[]},"x":"Metodo non applicabile"})"
            "\n"}),
    zerocorda::testing_support::RowName());

// x^2 - 2e8 on [0, 20000] stalls: 100000 cycles, 33 MB of JSON, which once took 460 MB to build.
TEST(Trace, HundredThousandCyclesInBoundedMemory) {
  const std::string path = testing::TempDir() + "trace_" + std::to_string(getpid()) + ".json";
  const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const SpawnedRun run =
      SpawnCli("solve --trace --json --a 0 --b 20000 --c2 1 --c0 -200000000", -1, out);
  close(out);
  // Its head and its tail: this process keeps small, as the next spawn's peak counts from it.
  std::ifstream file(path, std::ios::binary);
  std::string head(2000, '\0'), tail(2000, '\0');
  file.read(head.data(), 2000);
  file.seekg(-2000, std::ios::end);
  file.read(tail.data(), 2000);
  const auto size = file.tellg();
  std::remove(path.c_str());
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_TRUE(file) << "fewer than 2000 bytes";
  EXPECT_GT(size, 30'000'000);
  EXPECT_NE(head.find(R"("class":"ENoConvergence")"), std::string::npos);
  EXPECT_NE(tail.find(R"(},{"correction":)"), std::string::npos);
  EXPECT_NE(tail.find(R"(,"cycle":100000,)"), std::string::npos);
  EXPECT_TRUE(tail.ends_with(
      R"("x0":{"decimal":"1.00000000000000000000e+04","hex":"400C9C40000000000000"}}})"
      "\n"))
      << tail.substr(1800);
#ifndef ZEROCORDA_UNDER_ASAN
  EXPECT_LT(run.peakKilobytes, 64 * 1024);
#endif
}

}  // namespace
