/*
 * Exercises the printer port against the destinations KOVAL_PRINTER can name: none, a file, or a
 * command after a bar. Bytes go out one at a time, each returning a status, and printer_close ends
 * the job and tells whether it was delivered. A new destination is set only between jobs.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "test_env.h"

namespace {

// Tests compare for equality with this, so an extra error or timeout bit fails them too.
constexpr uint8_t kReady = pc::kPrinterSelected | pc::kPrinterNotBusy;

class PrinterTest : public ::testing::Test {
 protected:
  test_env::ScratchDir dir;
  test_env::ScopedEnv env;
  // TearDown runs before the members are destroyed, so an open job is closed while its directory
  // still exists.
  void TearDown() override { pc::printer_close(); }

  // Returns the status of the last byte only; an empty string gives 0.
  static uint8_t send(const std::string& bytes) {
    uint8_t status = 0;
    for (char c : bytes) status = pc::printer_write(static_cast<uint8_t>(c));
    return status;
  }
};

TEST_F(PrinterTest, WithoutADestinationThePrinterIsNotReady) {
  env.set("KOVAL_PRINTER", nullptr);
  uint8_t status = pc::printer_status();
  EXPECT_TRUE(status & pc::kPrinterTimeout);
  EXPECT_FALSE(status & pc::kPrinterSelected);
  EXPECT_FALSE(pc::printer_ready());
  EXPECT_EQ(pc::printer_write('A'), status);  // nothing to send it to

  env.set("KOVAL_PRINTER", "|");  // a pipe without a command names nothing either
  EXPECT_FALSE(pc::printer_ready());
  EXPECT_EQ(pc::printer_write('A'), status);
}

TEST_F(PrinterTest, AFileDestinationReceivesEveryByteAndJobsAppend) {
  env.set("KOVAL_PRINTER", (dir / "out.prn").c_str());
  EXPECT_TRUE(pc::printer_ready());
  // The length is given because the literal holds a zero byte, which would otherwise cut it to
  // three bytes.
  const std::string job(std::string("\x1B" "K\x02\x00\xFF\r\n", 7));
  EXPECT_EQ(send(job), kReady);
  EXPECT_TRUE(pc::printer_close());
  EXPECT_EQ(dir.read("out.prn"), job);
  EXPECT_EQ(send("next"), kReady);
  EXPECT_TRUE(pc::printer_close());
  EXPECT_EQ(dir.read("out.prn"), job + "next");
}

TEST_F(PrinterTest, ACommandDestinationGetsTheBytesThroughAPipe) {
  env.set("KOVAL_PRINTER", ("|cat > '" + (dir / "piped.prn") + "'").c_str());
  EXPECT_EQ(send(std::string("band\x00\x80", 6)), kReady);
  EXPECT_TRUE(pc::printer_close());  // waits for the command
  EXPECT_EQ(dir.read("piped.prn"), std::string("band\x00\x80", 6));
}

TEST_F(PrinterTest, WhatTheCommandReportsStaysOffTheProgramsOutput) {
  // The program's output goes to a file for the while, as a terminal screen would take it.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int capture = open((dir / "screen.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(capture, STDOUT_FILENO);
  env.set("KOVAL_PRINTER", ("|cat > '" + (dir / "piped.prn") + "'; echo request id is 7").c_str());
  send("band");
  // The job must be closed while the output is still redirected: cat ends only when the pipe
  // closes, and the echo comes after it. The checks wait until the output is restored, or their
  // failure messages would land in the captured file.
  const bool delivered = pc::printer_close();
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(capture);
  EXPECT_TRUE(delivered);
  EXPECT_EQ(dir.read("piped.prn"), "band");
  EXPECT_EQ(dir.read("screen.txt"), "");
}

TEST_F(PrinterTest, AFailingDestinationReportsAnErrorUntilTheJobIsClosed) {
  env.set("KOVAL_PRINTER", (dir / "no/such/dir/out.prn").c_str());
  EXPECT_TRUE(pc::printer_write('A') & pc::kPrinterIoError);
  EXPECT_FALSE(pc::printer_ready());
  // The error belongs to the job, so closing it is what lets the next destination start ready.
  pc::printer_close();
  env.set("KOVAL_PRINTER", (dir / "out.prn").c_str());
  EXPECT_TRUE(pc::printer_ready());
  EXPECT_EQ(pc::printer_write('B'), kReady);
}

TEST_F(PrinterTest, ACommandThatEndsEarlyIsAnErrorNotTheEndOfTheProgram) {
  // This command exits without reading. Writing to a pipe with no reader raises SIGPIPE, which by
  // default would end the test program.
  env.set("KOVAL_PRINTER", "|true");
  uint8_t status = kReady;
  // More than any pipe holds, so the writes must meet the closed end.
  for (int i = 0; i < (1 << 20) && status == kReady; ++i) status = pc::printer_write('x');
  EXPECT_TRUE(status & pc::kPrinterIoError);
  EXPECT_FALSE(pc::printer_ready());
  EXPECT_FALSE(pc::printer_close());
}

TEST_F(PrinterTest, TheEndOfAJobReportsWhatTheWritesCouldNot) {
  // Each takes the bytes into a buffer without complaint; only the end shows the loss.
  struct Case {
    const char* where;
    const char* why;
  };
  // Writes to /dev/full fail as on a full disk. Each case also shows that the failed close before
  // it does not spoil the next job, whose bytes are accepted again.
  for (const Case c : {Case{"|exit 2", "the command failed"},
                       Case{"|cat > /dev/full", "the command could not write"},
                       Case{"/dev/full", "the disk is full"}}) {
    env.set("KOVAL_PRINTER", c.where);
    EXPECT_EQ(send("one band"), kReady) << c.why;
    EXPECT_FALSE(pc::printer_close()) << c.why;
  }
}

}  // namespace
