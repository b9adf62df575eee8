/*
 * Checks the encryption of text and bytes in 16-byte blocks: round trips, padding, empty input,
 * data that cannot be decrypted, and random keys. Most tests use a crypter derived from a small
 * seed, so their bytes are the same on each run.
 */
#include <gtest/gtest.h>

#include "Persistence/AesCrypter.h"

using Moltrask::AesCrypter;
using Moltrask::Bytes;

namespace
{
// Key and vector both follow from the seed: seed 1 gives key bytes 1, 2, 3 and so on, and vector
// bytes 3, 4, 5 and so on.
AesCrypter MakeCrypter(std::uint8_t seed)
{
    AesCrypter::KeyBytes key{};
    AesCrypter::VectorBytes iv{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(seed + i);
    for (std::size_t i = 0; i < iv.size(); ++i)
        iv[i] = static_cast<std::uint8_t>(seed * 3 + i);
    return AesCrypter(key, iv);
}
} // namespace

TEST(AesCrypter, RoundTripsWholeBlocksAndIsDeterministic)
{
    AesCrypter crypter = MakeCrypter(1);
    // Lengths 1, 15, 16 and 100 encrypt to 16, 16, 32 and 112 bytes; a text that fills its block
    // gets a whole block of padding.
    for (const std::string& text : {std::string("a"), std::string(15, 'x'), std::string(16, 'y'), std::string(100, 'z')})
    {
        const Bytes cipher = crypter.EncryptString(text);
        EXPECT_EQ(cipher.size() % 16, 0u);
        EXPECT_GT(cipher.size(), text.size()); // PKCS#7 always pads
        EXPECT_EQ(crypter.EncryptString(text), cipher) << "a fixed vector gives identical bytes";
        EXPECT_EQ(crypter.DecryptString(cipher), text);
    }
}

TEST(AesCrypter, EmptyInputsAnswerEmpty)
{
    AesCrypter crypter = MakeCrypter(2);
    EXPECT_TRUE(crypter.EncryptString("").empty());
    EXPECT_TRUE(crypter.Encrypt({}).empty());
    EXPECT_EQ(crypter.DecryptString({}), "");
    EXPECT_TRUE(crypter.Decrypt({}).empty());
}

TEST(AesCrypter, CryptographicFailuresAnswerEmptyInsteadOfThrowing)
{
    AesCrypter crypter = MakeCrypter(3);
    const std::string plain = R"({"m_eyeSkinIndex": 0})";
    // The text is 21 bytes long, so its length alone rules it out.
    EXPECT_EQ(crypter.DecryptString(Bytes(plain.begin(), plain.end())), "") << "not a multiple of the block size";
    EXPECT_TRUE(crypter.Decrypt(crypter.EncryptString(plain)) == Bytes(plain.begin(), plain.end()));
    // 32 bytes pass the length check, so this case reaches the padding check.
    EXPECT_EQ(MakeCrypter(4).DecryptString(Bytes(32, 0)), "") << "zeros do not carry a valid padding";
}

TEST(AesCrypter, HonoursAByteOrderMarkWhenDecryptingText)
{
    AesCrypter crypter = MakeCrypter(5);
    EXPECT_EQ(crypter.DecryptString(crypter.EncryptString("\xEF\xBB\xBF{}")), "{}");
}

TEST(AesCrypter, DefaultConstructionDrawsARandomKey)
{
    AesCrypter first;
    AesCrypter second;
    EXPECT_NE(first.Key(), second.Key());
    EXPECT_EQ(first.DecryptString(first.EncryptString("text")), "text");
}
