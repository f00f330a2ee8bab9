#include "platform/binder/frame_io.h"

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace service_tests {
namespace {

class FrameIoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, m_fds), 0); }
    void TearDown() override {
        close(m_fds[0]);
        if (m_fds[1] >= 0) {
            close(m_fds[1]);
        }
    }
    void SendRaw(const std::vector<uint8_t>& bytes) {
        ASSERT_EQ(send(m_fds[1], bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }
    void CloseWriter() {
        close(m_fds[1]);
        m_fds[1] = -1;
    }

    int m_fds[2] = {-1, -1};
};

TEST_F(FrameIoTest, CarriesPayloadsBehindALittleEndianLength) {
    const std::vector<uint8_t> payload = {1, 2, 3, 4, 5};
    ASSERT_TRUE(android::WriteFrame(m_fds[1], payload.data(), payload.size()));
    ASSERT_TRUE(android::WriteFrame(m_fds[1], nullptr, 0));
    uint8_t header[4];
    ASSERT_EQ(recv(m_fds[0], header, 4, MSG_PEEK), 4);
    EXPECT_EQ(std::vector<uint8_t>(header, header + 4), (std::vector<uint8_t>{5, 0, 0, 0}));

    std::vector<uint8_t> received;
    ASSERT_TRUE(android::ReadFrame(m_fds[0], &received));
    EXPECT_EQ(received, payload);
    ASSERT_TRUE(android::ReadFrame(m_fds[0], &received));
    EXPECT_TRUE(received.empty());
}

TEST_F(FrameIoTest, RejectsBadFrames) {
    std::vector<uint8_t> received;
    const std::vector<uint8_t> tooLong(android::kMaxFrameBytes + 1);
    EXPECT_FALSE(android::WriteFrame(m_fds[1], tooLong.data(), tooLong.size()));

    SendRaw({0x01, 0x00, 0x10, 0x00, 0xAA});  // announces one byte more than allowed
    EXPECT_FALSE(android::ReadFrame(m_fds[0], &received));
    uint8_t next = 0;
    EXPECT_EQ(recv(m_fds[0], &next, 1, 0), 1);  // nothing past the length was taken
    EXPECT_EQ(next, 0xAA);

    SendRaw({0x08, 0x00, 0x00, 0x00, 1, 2, 3});  // cut off by the peer closing
    CloseWriter();
    EXPECT_FALSE(android::ReadFrame(m_fds[0], &received));
    EXPECT_FALSE(android::ReadFrame(m_fds[0], &received));  // and nothing more comes
}

}  // namespace
}  // namespace service_tests
