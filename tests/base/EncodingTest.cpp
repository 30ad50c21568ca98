/*
 * Holds the text, crypto and date helpers to fixed results, including input that they must refuse
 * or leave as it is.
 */
#include <gtest/gtest.h>

#include "base/Crypto.h"
#include "base/DateTime.h"
#include "base/Text.h"

TEST(Text, KnowsLettersBeyondAscii) {
    // Letters are counted, not bytes: 4 + 1 + 4 = 9, where UTF-8 takes 17.
    EXPECT_EQ(Text::Length("Żółć مريم"), 9);
    EXPECT_EQ(Text::ToLower("ŻÓŁĆ ИВАН"), "żółć иван");
    EXPECT_TRUE(Text::EqualsIgnoringCase("Łucja", "łUCJA"));
    EXPECT_LT(Text::Collate("adam", "Zoe"), 0);
    EXPECT_LT(Text::Collate("Łucja", "Marta"), 0);
}

TEST(Text, AValueIsNeverReadAsAPlaceholder) {
    // {1} brings in the text {0}, which is not filled in again, and placeholders without a value
    // stay as they are.
    EXPECT_EQ(Text::Format("{1} {0} {2} {name}", 2.5f, "{0}"), "{0} 2.5 {2} {name}");
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
}

TEST(Text, OnlyAWholeNumberThatFitsIsAnInt) {
    EXPECT_EQ(Text::ToInt("-07"), -7);
    // The last is one more than the largest 32-bit int.
    for (const char* text : {"", "7a", " 7", "2147483648"}) EXPECT_FALSE(Text::ToInt(text)) << text;
}

TEST(Crypto, GivesThePublishedValues) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToBase64(Sha256(AsBytes("abc"))), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    EXPECT_EQ(AsText(FromBase64("Zm9v\nYg==")), "foob");
    for (const char* text : {"Zm9vY", "Zm9*"}) EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
}

TEST(Crypto, DecryptsOnlyWhatItEncrypted) {
    const AesCipher cipher("0123456789abcdef", "fedcba9876543210");
    const Bytes encrypted = cipher.Encrypt(AsBytes("sixteen bytes ok"));
    // 16 bytes fill a block exactly and still grow by a whole one.
    EXPECT_EQ(encrypted.size(), 32u);
    EXPECT_EQ(AsText(cipher.Decrypt(encrypted).value()), "sixteen bytes ok");
    EXPECT_FALSE(cipher.Decrypt(AsBytes("<plain/>")));
}

TEST(DateTime, ReadsOffsetsAndItsOwnText) {
    const DateTime moment = DateTime::ParseIso("2024-01-31T23:30:00.1234567+02:00").value();
    // 23:30 at two hours ahead is 21:30 in UTC.
    EXPECT_EQ(moment.Format("yyyyMMddHHmmss", DateTime::Zone::Utc), "20240131213000");
    EXPECT_EQ(DateTime::ParseIso(moment.ToIso()), moment);
    EXPECT_FALSE(DateTime::ParseIso("yesterday"));
}
