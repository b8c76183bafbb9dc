#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"

namespace ravel {

namespace {

// ---- characters

bool IsMark(char32_t c) {
    // A combining mark outside these ranges is laid out as an ordinary glyph with its own advance.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Drawn as nothing and taking no room: controls and invisible format characters.
bool IsIgnored(char32_t c) {
    // U+200B lies just outside the third range on purpose: Itemize keeps it as a place to break.
    // The tab is spared because it is drawn as a space.
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c < 0xA0) || (c >= 0x200C && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF || c == 0xAD;
}

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B; }

// Ideographs, kana, hangul and their punctuation: no spaces between words, so a
// line may break next to any of them.
bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation, small kana and the prolonged sound mark never start a
// line; opening brackets never end one.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．：；！？）］｝」』】〕〉》〗〙〟｠ー・ゝゞヽヾ々…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"!),.:;?]}%";
    return kSet.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kSet = U"（［｛「『【〔〈《〖〘〝｟([{";
    return kSet.find(c) != std::u32string_view::npos;
}
// One CJK side is enough: a line may break between "A" and "漢", but not between "漢" and "。" or
// between "「" and "漢". Two Latin letters give no break here; those lines break at spaces.
bool CanBreakBetween(char32_t a, char32_t b) { return (IsCjk(a) || IsCjk(b)) && !NoBreakBefore(b) && !NoBreakAfter(a); }

// ---- layout

struct Item {
    enum class Kind : uint8_t { Glyph, Space, Mark, Newline };
    Kind kind;
    char32_t cp;
    FontFace* face;
    uint32_t glyph;
    float advance;  // em
    float x = 0;    // em from the start of its line
    // An index into the item list, set by BreakLines; -1 when the mark has nothing before it on
    // its line.
    int base = -1;  // a mark's character
};

struct Line {
    int begin, end;          // items [begin, end)
    float width;             // em
    bool cutInWord = false;  // it ends inside a word too long for the rectangle
};

std::vector<Item> Itemize(FontLibrary& fonts, FontFace& primary, const std::u32string& cps, int& missing) {
    std::vector<Item> items;
    items.reserve(cps.size());
    for (char32_t c : cps) {
        // Must come before IsIgnored, which would drop "\n" as a control character and lose the
        // line break.
        if (c == '\n' || c == 0x2028 || c == 0x2029) {
            items.push_back({Item::Kind::Newline, c, nullptr, 0, 0});
            continue;
        }
        if (IsIgnored(c)) continue;
        if (c == 0x200B) {  // a break opportunity and nothing else
            items.push_back({Item::Kind::Space, c, nullptr, 0, 0});
            continue;
        }
        const char32_t drawn = c == '\t' ? U' ' : c;
        const FontLibrary::Resolved& r = fonts.Resolve(primary, drawn);
        // Counts occurrences, not distinct characters: the same missing character used three times
        // adds 3.
        if (r.missing) ++missing;
        const Item::Kind kind =
            IsBreakingSpace(c) ? Item::Kind::Space : (IsMark(c) ? Item::Kind::Mark : Item::Kind::Glyph);
        // Marks get no advance, so they neither move the pen nor widen the line. The item keeps
        // the original character, not the drawn one, because the break rules look at it.
        items.push_back({kind, c, r.face, r.glyph, kind == Item::Kind::Mark ? 0.0f : r.advance});
    }
    return items;
}

// Places the items on lines (x in em from each line's start) and breaks them:
// at "\n", and when wrapping at the last break opportunity before the character
// that runs past maxWidth (em), or before that character if the line has none.
std::vector<Line> BreakLines(std::vector<Item>& items, float spacing, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    const int n = static_cast<int>(items.size());
    auto at = [&items](int k) -> Item& { return items[static_cast<size_t>(k)]; };
    const float slack = 1e-4f;
    int i = 0;
    for (;;) {
        const int begin = i;
        int prev = -1;           // the last item that advanced the pen: what a mark sits on
        int visibleEnd = begin;  // one past the last item that is not a space
        float visibleRight = 0;
        int breakEnd = -1, breakNext = -1;
        float breakWidth = 0;
        bool hardBreak = false, softBreak = false;
        int j = begin;
        for (; j < n; ++j) {
            Item& it = at(j);
            if (it.kind == Item::Kind::Newline) {
                hardBreak = true;
                break;
            }
            if (it.kind == Item::Kind::Mark) {
                it.base = prev;
                it.x = prev >= 0 ? at(prev).x : 0;
                visibleEnd = j + 1;
                continue;
            }
            float x = 0;
            if (prev >= 0) {
                const Item& p = at(prev);
                x = p.x + p.advance + spacing;
                if (p.face == it.face && p.kind == Item::Kind::Glyph && it.kind == Item::Kind::Glyph)
                    x += it.face->Kerning(p.glyph, it.glyph);
            }
            if (it.kind == Item::Kind::Space) {
                if (visibleEnd > begin) {
                    breakEnd = visibleEnd, breakWidth = visibleRight, breakNext = j + 1;
                }
                it.x = x;
                prev = j;
                continue;
            }
            if (prev >= 0 && at(prev).kind != Item::Kind::Space && visibleEnd > begin &&
                CanBreakBetween(at(prev).cp, it.cp)) {
                breakEnd = j, breakWidth = visibleRight, breakNext = j;
            }
            const float right = x + it.advance;
            if (wrap && visibleEnd > begin && right > maxWidth + slack) {
                if (breakEnd > begin) {
                    lines.push_back({begin, breakEnd, breakWidth});
                    i = breakNext;
                } else {
                    lines.push_back({begin, j, visibleRight, true});
                    i = j;
                }
                while (i < n && at(i).kind == Item::Kind::Space) ++i;
                softBreak = true;
                break;
            }
            it.x = x;
            prev = j;
            visibleEnd = j + 1;
            visibleRight = right;
        }
        if (softBreak) {
            if (i >= n) break;  // only spaces were left
            continue;
        }
        lines.push_back({begin, visibleEnd, visibleRight});
        if (!hardBreak) break;
        i = j + 1;
    }
    return lines;
}

// Builds the quads; false if the atlas ran out of room on the way.
bool Emit(const Text& text, float em, const Rect& rect, int bucket, FontFace& primary, std::vector<Item>& items,
          const std::vector<Line>& lines, TextLayoutResult& out) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const float lineHeight = primary.lineHeight() * em;
    const float extra = text.lineSpacing / 100.0f * em;
    const int count = static_cast<int>(lines.size());
    float blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width * em);
    const float blockHeight = count * lineHeight + (count - 1) * extra;

    float top = rect.max.y;
    if (text.verticalAlignment == Text::VerticalAlignment::Middle) top = rect.center().y + blockHeight / 2;
    else if (text.verticalAlignment == Text::VerticalAlignment::Bottom) top = rect.min.y + blockHeight;
    // The line's box is lineHeight tall with the ascent above the baseline; any
    // line gap of the face is split evenly above and below.
    const float gap = primary.lineHeight() - (primary.ascender() - primary.descender());
    const float firstBaseline = top - (gap / 2 + primary.ascender()) * em;

    const float scale = em / static_cast<float>(bucket);  // canvas units per rasterised pixel
    const float invW = 1.0f / static_cast<float>(atlas.width());
    const float invH = 1.0f / static_cast<float>(atlas.height());
    const float markGap = 0.04f * em;
    bool fitted = true;

    out.quads.clear();
    out.lineBoxes.clear();
    out.lines = count;
    out.size = {blockWidth, blockHeight};
    for (int k = 0; k < count; ++k) {
        const Line& line = lines[static_cast<size_t>(k)];
        TextLineBox box;
        box.width = line.width * em;
        box.baseline = firstBaseline - static_cast<float>(k) * (lineHeight + extra);
        box.left = rect.min.x;
        if (text.horizontalAlignment == Text::HorizontalAlignment::Center) box.left = rect.center().x - box.width / 2;
        else if (text.horizontalAlignment == Text::HorizontalAlignment::Right) box.left = rect.max.x - box.width;
        box.firstQuad = static_cast<int>(out.quads.size());

        // Where marks stack: above and below the ink of the last character.
        int stackBase = -1;
        float inkTop = 0, inkBottom = 0;
        for (int j = line.begin; j < line.end; ++j) {
            const Item& it = items[static_cast<size_t>(j)];
            if (it.kind == Item::Kind::Space || it.kind == Item::Kind::Newline) continue;
            const GlyphAtlas::Entry* e = atlas.Glyph(*it.face, it.glyph, bucket);
            if (!e) {
                fitted = false;
                continue;
            }
            if (e->width == 0) continue;
            GlyphQuad q;
            const float w = static_cast<float>(e->width) * scale, h = static_cast<float>(e->height) * scale;
            q.local.min.x = box.left + it.x * em + static_cast<float>(e->left) * scale;
            q.local.max.y = box.baseline + static_cast<float>(e->top) * scale;
            if (it.kind == Item::Kind::Mark && it.base >= 0) {
                const Item& base = items[static_cast<size_t>(it.base)];
                q.local.min.x = box.left + (base.x + base.advance / 2) * em - w / 2;
                float dy = 0;
                const float markTop = q.local.max.y, markBottom = markTop - h;
                if (stackBase != it.base) {
                    stackBase = it.base;
                    inkTop = box.baseline, inkBottom = box.baseline;
                }
                if (markBottom >= box.baseline) {  // above: clear the ink under it
                    dy = std::max(0.0f, inkTop + markGap - markBottom);
                    inkTop = markTop + dy;
                } else {  // below
                    dy = std::min(0.0f, inkBottom - markGap - markTop);
                    inkBottom = markBottom + dy;
                }
                q.local.max.y += dy;
            }
            q.local.max.x = q.local.min.x + w;
            q.local.min.y = q.local.max.y - h;
            q.uvMin = {static_cast<float>(e->x) * invW, static_cast<float>(e->y + e->height) * invH};
            q.uvMax = {static_cast<float>(e->x + e->width) * invW, static_cast<float>(e->y) * invH};
            if (it.kind == Item::Kind::Glyph) {
                stackBase = j;
                inkTop = q.local.max.y, inkBottom = q.local.min.y;
            }
            out.quads.push_back(q);
        }
        box.quadCount = static_cast<int>(out.quads.size()) - box.firstQuad;
        out.lineBoxes.push_back(box);
    }
    return fitted;
}

// Whether lines broken for this size fit the rectangle: none wider than it
// (a text that does not wrap) and no word cut for want of room, and the block
// no taller than it.
bool Fits(const Text& text, float em, const Rect& rect, FontFace& primary, const std::vector<Line>& lines) {
    for (const Line& l : lines)
        if (l.cutInWord || l.width * em > rect.width() * 1.0001f) return false;
    const float count = static_cast<float>(lines.size());
    const float height = count * primary.lineHeight() * em + (count - 1) * text.lineSpacing / 100.0f * em;
    return height <= rect.height() * 1.0001f;
}

TextLayoutResult Shape(const Text& text, const Rect& rect, float pixelsPerUnit) {
    TextLayoutResult out;
    if (text.text.empty() || !(text.fontSize > 0) || !std::isfinite(text.fontSize)) return out;
    FontLibrary& fonts = FontLibrary::Shared();
    FontFace* primary = fonts.Face(text.font);
    if (!primary) return out;

    int missing = 0;
    std::vector<Item> items = Itemize(fonts, *primary, text.codepoints(), missing);
    const float spacing = std::isfinite(text.characterSpacing) ? text.characterSpacing / 100.0f : 0.0f;
    const bool wrap = text.wordWrap && rect.width() > 0;
    float em = text.fontSize;
    std::vector<Line> lines = BreakLines(items, spacing, wrap, rect.width() / em);
    // A text that may shrink does, a few hundredths at a time, until it fits.
    const bool shrinks = text.fontSizeMin > 0 && text.fontSizeMin < em && rect.width() > 0 && rect.height() > 0;
    while (shrinks && em > text.fontSizeMin && !Fits(text, em, rect, *primary, lines)) {
        em = std::max(text.fontSizeMin, em * 0.97f);
        lines = BreakLines(items, spacing, wrap, rect.width() / em);
    }
    const int bucket = GlyphAtlas::PixelBucket(em * pixelsPerUnit);
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const uint64_t epoch = atlas.epoch();
    if (!Emit(text, em, rect, bucket, *primary, items, lines, out)) {
        // The atlas is full at its largest: start it afresh for this text (texts
        // laid out before now must be laid out again; their epoch is stale).
        atlas.Clear();
        Emit(text, em, rect, bucket, *primary, items, lines, out);
    } else if (atlas.epoch() != epoch) {
        // It grew on the way: this text's UVs were reckoned for the smaller size.
        // Its glyphs are all in now, so the second pass adds none.
        Emit(text, em, rect, bucket, *primary, items, lines, out);
    }
    out.missingGlyphs = missing;
    out.fontSize = em;
    return out;
}

// ---- the cache of recent layouts, least recently used dropped first

struct CacheKey {
    std::string text, font;
    float fontSize, fontSizeMin, characterSpacing, lineSpacing;
    Rect rect;
    int bucket;
    Text::HorizontalAlignment horizontal;
    Text::VerticalAlignment vertical;
    bool wordWrap;
    bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
    size_t operator()(const CacheKey& k) const {
        size_t h = std::hash<std::string>{}(k.text);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>{}(k.font));
        for (float f : {k.fontSize, k.fontSizeMin, k.characterSpacing, k.lineSpacing, k.rect.min.x, k.rect.min.y,
                        k.rect.max.x, k.rect.max.y}) {
            const float positiveZero = f + 0.0f;  // -0 equals 0, so it must hash alike
            uint32_t bits;
            std::memcpy(&bits, &positiveZero, sizeof bits);
            mix(bits);
        }
        mix(static_cast<size_t>(k.bucket) | (static_cast<size_t>(k.horizontal) << 8) |
            (static_cast<size_t>(k.vertical) << 12) | (static_cast<size_t>(k.wordWrap) << 16));
        return h;
    }
};

class LayoutCache {
public:
    static constexpr size_t kCapacity = 1024;

    const TextLayoutResult* Find(const CacheKey& key, uint64_t epoch) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        // The atlas grew or was cleared since this layout was made. The list node goes first,
        // because its iterator is stored in the entry erased next.
        if (it->second.epoch != epoch) {
            order_.erase(it->second.place);
            entries_.erase(it);
            return nullptr;
        }
        // Moves the node to the front without reallocating it, so the stored iterator stays valid.
        order_.splice(order_.begin(), order_, it->second.place);
        return &it->second.result;
    }
    void Put(CacheKey key, const TextLayoutResult& result, uint64_t epoch) {
        if (entries_.size() >= kCapacity) {
            // The list holds pointers to the keys inside entries_, so the key is used to erase the
            // entry before its pointer is dropped from the list.
            entries_.erase(*order_.back());
            order_.pop_back();
        }
        auto [it, fresh] = entries_.try_emplace(std::move(key));
        // A key that was already present gives up its old place, or it would be listed twice.
        if (!fresh) order_.erase(it->second.place);
        it->second.result = result;
        it->second.epoch = epoch;
        // Elements of an unordered_map keep their address when it rehashes, so this pointer holds
        // until the entry is erased.
        order_.push_front(&it->first);
        it->second.place = order_.begin();
    }
    void Clear() {
        entries_.clear();
        order_.clear();
    }

private:
    struct Entry {
        TextLayoutResult result;
        uint64_t epoch = 0;
        std::list<const CacheKey*>::iterator place;
    };
    std::unordered_map<CacheKey, Entry, CacheKeyHash> entries_;
    std::list<const CacheKey*> order_;  // most recently used first
};

LayoutCache& Cache() {
    static LayoutCache cache;
    return cache;
}

}  // namespace

TextLayoutResult LayoutText(const Text& text, const Rect& rect, float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
    const int bucket = GlyphAtlas::PixelBucket(text.fontSize * pixelsPerUnit);
    CacheKey key{text.text,        text.font, text.fontSize, text.fontSizeMin,         text.characterSpacing,
                 text.lineSpacing, rect,      bucket,        text.horizontalAlignment, text.verticalAlignment,
                 text.wordWrap};
    // NaN never equals itself: such a key could never be found again.
    for (float f : {text.fontSize, text.fontSizeMin, text.characterSpacing, text.lineSpacing, rect.min.x, rect.min.y,
                    rect.max.x, rect.max.y})
        if (!std::isfinite(f)) return Shape(text, rect, pixelsPerUnit);
    LayoutCache& cache = Cache();
    if (const TextLayoutResult* hit = cache.Find(key, GlyphAtlas::Shared().epoch())) return *hit;
    TextLayoutResult result = Shape(text, rect, pixelsPerUnit);
    cache.Put(std::move(key), result, GlyphAtlas::Shared().epoch());
    return result;
}

// Frees the results at once; otherwise a stale layout stays until it is looked up again or pushed
// out by newer ones.
void ClearTextLayoutCache() { Cache().Clear(); }

}  // namespace ravel
