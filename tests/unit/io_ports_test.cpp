#include "platform/gfx/ports.h"

#include <gtest/gtest.h>

namespace {

TEST(IoPorts, WritesAreReadBackAndLoggedInOrder) {
  pc::io_write_log_clear();
  EXPECT_EQ(pc::port_in(0x3AA), 0xFF) << "never written: floating bus";
  pc::port_out(0x3B8, 2);
  pc::port_out(0x3B4, 0);
  pc::port_out(0x3B8, 0x0A);
  pc::bios_data_write(0x49, 6);
  pc::bios_data_write(0x100, 1);  // beyond the area: ignored
  EXPECT_EQ(pc::port_in(0x3B8), 0x0A);
  EXPECT_EQ(pc::bios_data_read(0x49), 6);
  EXPECT_EQ(pc::bios_data_read(0x100), 0);
  using K = pc::IoWrite::Kind;
  const std::vector<pc::IoWrite> expected = {
      {K::Port, 0x3B8, 2}, {K::Port, 0x3B4, 0}, {K::Port, 0x3B8, 0x0A}, {K::BiosData, 0x49, 6}};
  EXPECT_EQ(pc::io_write_log(), expected);
  pc::io_write_log_clear();
  EXPECT_TRUE(pc::io_write_log().empty());
}

}  // namespace
