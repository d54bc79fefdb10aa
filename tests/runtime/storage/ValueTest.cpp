/*
 * Checks how a JSON-like value shares, reads, changes and writes its content. Copies refer to the
 * same lists and records until clone() makes separate ones. Reads of the wrong type and changes
 * that do not fit leave the value as it was.
 */
#include "runtime/storage/Value.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tv {
namespace {

TEST(Value, CopiesShareListsAndRecordsButClonesDoNot) {
    const Value scores = Value::repeated(2, 0);
    const Value store = Value::record({{"scores", scores}});
    const Value before = store.clone();
    // Index 3 is past the end of a list of two, so the gap at index 2 is filled with null.
    scores.set(3, 70);
    store["scores"].set(0, 5);
    EXPECT_EQ(store.toJson(), R"({"scores":[5,0,null,70]})");
    EXPECT_EQ(scores, Value::list({5, 0, nullptr, 70}));
    EXPECT_EQ(before.toJson(), R"({"scores":[0,0]})");
    EXPECT_NE(before, store);
}

TEST(Value, TheWrongTypeReadsAsTheFallbackAndIsNotChanged) {
    const Value reply = *Value::parseJson(R"({"n": "7", "s": 7, "huge": 1e30, "list": [-2.9]})");
    EXPECT_EQ(reply["n"].asInt(3), 3);
    // 1e30 fits no int, so it counts as unreadable, whereas -2.9 below just loses its fraction and
    // gives -2.
    EXPECT_EQ(reply["huge"].asInt(3), 3);
    EXPECT_EQ(reply["list"][0].asInt(), -2);
    EXPECT_EQ(reply["s"].asString("none"), "none");
    EXPECT_FALSE(reply["s"].asBool());
    EXPECT_TRUE(reply["list"][1].isNull() && reply["list"][-1].isNull() && reply[0]["x"].isNull());

    const Value before = reply.clone();
    reply.push(1);
    reply["list"].set("key", 1);
    reply["list"].set(-1, 1);
    reply["missing"].push(1);
    EXPECT_EQ(reply, before);
}

TEST(Value, WhatIsWrittenCanBeReadAgain) {
    const Value value = Value::record(
        {{"text", "\"é\"\r\\"}, {"", Value::list({true, 0.1, 1'800'000'000'000, 1e300})}});
    EXPECT_EQ(Value::parseJson(value.toJson()), value);
    // JSON has no NaN, so null stands in for it, and a byte that is not UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(Value::list({NAN, "\xFF"}).toJson(), "[null,\"\uFFFD\"]");

    // A number inside maxDepth lists still makes the round trip; one more list around it makes
    // toJson() throw.
    Value deepest = 1;
    for (int i = 0; i < Value::maxDepth; ++i) {
        deepest = Value::list({deepest});
    }
    EXPECT_EQ(Value::parseJson(deepest.toJson()), deepest);
    EXPECT_THROW(Value::list({deepest}).toJson(), std::length_error);
}

} // namespace
} // namespace tv
