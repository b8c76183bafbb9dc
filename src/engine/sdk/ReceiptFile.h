#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// One product this device owns, as the store's receipt says.
struct Receipt {
    std::string product;      // the product id
    std::string transaction;  // the store's id of the purchase
};

// The store's receipts on this device, kept as JSON in the data folder:
//
//     {"receipts": [{"product": "qzo_remove_ads", "transaction": "1766584000123-1"}]}
//
// Members it does not know are skipped, so a later store may add some.
class ReceiptFile {
public:
    enum class Status {
        Ok,       // read: receipts holds them
        Missing,  // no file: nothing owned
        Damaged,  // not receipts (or unreadable): why says what is wrong
    };
    struct Loaded {
        Status status = Status::Missing;
        std::vector<Receipt> receipts;
        std::string why;
    };

    // A device owns a few products: a file larger than this is no receipts file
    // (Damaged, and never read into memory).
    static constexpr size_t kMaxBytes = 1 << 20;

    static Loaded Read(const std::string& path);
    // Through a temporary file renamed into place; false with errno set.
    static bool Write(const std::string& path, const std::vector<Receipt>& receipts);

    static std::string ToJson(const std::vector<Receipt>& receipts);
    // False, with the first fault and its byte offset in *why, for text that is
    // not a receipts document.
    static bool Parse(std::string_view text, std::vector<Receipt>& out, std::string* why);
};

}  // namespace ravel
