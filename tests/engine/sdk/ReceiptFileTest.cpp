/*
 * Checks the text form of purchase receipts: Parse must read back what ToJson writes, and must
 * tell a complete document from a damaged one. On success it fills the vector and leaves the
 * reason empty; on refusal it gives a reason and no receipts.
 */
#include "engine/sdk/ReceiptFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ravel {
namespace {

std::vector<std::string> Products(const std::vector<Receipt>& receipts) {
    std::vector<std::string> out;
    for (const Receipt& r : receipts) out.push_back(r.product);
    return out;
}

TEST(ReceiptFile, WhatItWritesReadsBack) {
    // The second product holds a quote, a backslash and a line break, each of which needs an
    // escape in JSON.
    const std::vector<Receipt> receipts = {{"qzo_remove_ads", "1-1"}, {"p\"q\\r\n", "2-2"}};
    std::vector<Receipt> back;
    std::string why;
    ASSERT_TRUE(ReceiptFile::Parse(ReceiptFile::ToJson(receipts), back, &why)) << why;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].product, "p\"q\\r\n");
    EXPECT_EQ(back[1].transaction, "2-2");
}

TEST(ReceiptFile, ReadsReceiptsAndRejectsAnythingElse) {
    const struct {
        const char* text;
        bool ok;
        std::vector<std::string> products;
    } cases[] = {
        {R"({"receipts":[]})", true, {}},
        // Members it does not know are skipped, wherever they are.
        {R"( {"v":2,"receipts":[{"product":"a","at":[1,-2.5e3,{"x":null}],"transaction":"t"}],"ok":true} )",
         true,
         {"a"}},
        {R"({"receipts":[{"product":"caf\u00e9 \ud83d\ude00"}]})", true, {"café 😀"}},
        {"", false, {}},
        {"{}", false, {}},                                       // no receipts member
        {R"({"receipts":[{"product":"a"}])", false, {}},         // cut short
        {R"({"receipts":[{"transaction":"t"}]})", false, {}},    // a receipt without a product
        {R"({"receipts":[{"product":"a"}]} x)", false, {}},      // text after the document
        {R"({"receipts":[{"product":"a\q"}]})", false, {}},      // an unknown escape
        {"{\"receipts\":[{\"product\":\"a\nb\"}]}", false, {}},  // a raw line break in a string
        {"\x89PNG\r\n", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Receipt> out;
        std::string why;
        EXPECT_EQ(ReceiptFile::Parse(c.text, out, &why), c.ok) << why;
        // This matters on refusal too: in the case with text after the document, product a stands
        // complete before the error, and still the vector must stay empty.
        EXPECT_EQ(Products(out), c.products);
        EXPECT_EQ(why.empty(), c.ok);
    }
}

}  // namespace
}  // namespace ravel
