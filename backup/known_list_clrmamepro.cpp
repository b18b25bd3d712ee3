/*
 * Reads the text in two layers: a tokenizer cuts it into parentheses and words, and a recursive
 * reader builds each top-level block into a tree of pairs. Images are then taken from the finished
 * tree of a game, one for each usable rom block. The list's name comes from the clrmamepro block
 * and applies to the games after it, so the order of blocks matters. The first failure stops the
 * reading and drops the images gathered so far.
 */
#include "backup/known_list_clrmamepro.h"

#include <cctype>
#include <optional>
#include <vector>

#include "backup/known_list_fields.h"

namespace orvik::backup {

namespace {

// Deeper than the format nests (game, rom); a list that nests deeper is not one.
constexpr int kDeepest = 8;

// The cast is needed because isspace is undefined for negative values, which bytes above 0x7F are
// where char is signed.
bool space(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// End is the default kind, so a freshly reset token already stands for the end of the text. The
// line is the one the token starts on.
struct Token {
    enum class Kind { Open, Close, Word, End } kind = Kind::End;
    std::string text;
    int line = 1;
};

// Holds a reference to the text, not a copy, so the text must outlive it.
class Tokens {
public:
    explicit Tokens(const std::string& text) : text_(text) {}

    // The next token; false, with why, for a string that does not end.
    bool next(Token& token, std::string& why)
    {
        // The one place where lines are counted: neither a quoted string nor a bare word can
        // contain a line feed, so each one is passed here.
        while (at_ < text_.size() && space(text_[at_]))
            line_ += text_[at_++] == '\n';
        token = Token{};
        token.line = line_;
        if (at_ == text_.size())
            return true;
        const char c = text_[at_];
        if (c == '(' || c == ')') {
            token.kind = c == '(' ? Token::Kind::Open : Token::Kind::Close;
            ++at_;
            return true;
        }
        token.kind = Token::Kind::Word;
        if (c == '"') {
            // The string runs to the next quote, with no escapes. Two quotes side by side give a
            // Word with empty text, which is not the same as End.
            const auto end = text_.find_first_of("\"\n", at_ + 1);
            if (end == std::string::npos || text_[end] != '"') {
                why = "a string that does not end on its line";
                return false;
            }
            token.text = text_.substr(at_ + 1, end - at_ - 1);
            at_ = end + 1;
            return true;
        }
        // A bare word also stops at a parenthesis, which stays for the next call: "4096)" gives
        // the word "4096", then Close.
        const std::size_t start = at_;
        while (at_ < text_.size() && !space(text_[at_]) && text_[at_] != '(' && text_[at_] != ')')
            ++at_;
        token.text = text_.substr(start, at_ - start);
        return true;
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// A block's pairs: each key with a word, or with a block of its own.
struct Block {
    // Either word or blocks is filled, not both. Block is still incomplete at this point, which a
    // vector member allows and an optional one would not.
    struct Pair {
        std::string key;
        std::optional<std::string> word;
        std::vector<Block> blocks;  // one, where the value is a block
        int line = 0;
    };
    std::vector<Pair> pairs;
    int line = 0;

    // The first pair with this key and a plain word wins; later ones, and those whose value is a
    // block, are passed over.
    std::optional<std::string> word(const char* key) const
    {
        for (const Pair& pair : pairs) {
            if (pair.key == key && pair.word)
                return pair.word;
        }
        return std::nullopt;
    }
};

// read() and read_block() draw from the same tokens_, so each goes on exactly where the other
// stopped.
class ClrMameProList {
public:
    ClrMameProList(const std::string& text, const std::string& default_source)
        : tokens_(text), source_(default_source)
    {
    }

    KnownList read();

private:
    // Returns false so that a caller can report and give up in one statement; clearing the images
    // keeps an error and images from being returned together.
    bool fail(int line, const std::string& why)
    {
        list_.error = "line " + std::to_string(line) + ": " + why;
        list_.images.clear();
        return false;
    }
    // The pairs up to the ")" that closes the block, its "(" read already.
    bool read_block(Block& block, int depth);
    bool take_game(const Block& game);

    Tokens tokens_;
    std::string source_;
    KnownList list_;
};

bool ClrMameProList::read_block(Block& block, int depth)
{
    // read() starts at depth 1, so a game is at 1 and its rom at 2. Refusing depth 9 before
    // reading on bounds the recursion, whatever the text holds.
    if (depth > kDeepest)
        return fail(block.line, "blocks nested deeper than " + std::to_string(kDeepest));
    for (;;) {
        Token key;
        std::string why;
        if (!tokens_.next(key, why))
            return fail(key.line, why);
        if (key.kind == Token::Kind::Close)
            return true;
        if (key.kind == Token::Kind::End)
            return fail(block.line, "a block that is not closed with \")\"");
        if (key.kind == Token::Kind::Open)
            return fail(key.line, "\"(\" where a key was expected");
        // The key is a Word by now. Its value must be a word or a block; a ")" or the end of the
        // text here means that the key has none.
        Token value;
        if (!tokens_.next(value, why))
            return fail(value.line, why);
        Block::Pair pair;
        pair.key = key.text;
        pair.line = key.line;
        if (value.kind == Token::Kind::Word) {
            // The length limit holds for each word in a block, even under a key that is not looked
            // at later.
            if (!field_fits(value.text, key.text.c_str(), why))
                return fail(value.line, why);
            pair.word = value.text;
        } else if (value.kind == Token::Kind::Open) {
            pair.blocks.emplace_back();
            pair.blocks.back().line = value.line;
            if (!read_block(pair.blocks.back(), depth + 1))
                return false;
        } else {
            return fail(key.line, "\"" + key.text + "\" without a value");
        }
        block.pairs.push_back(std::move(pair));
    }
}

// Adds an image for each rom block, all with the game's name and description. A rom that is
// skipped does not fail the game.
bool ClrMameProList::take_game(const Block& game)
{
    const std::string name = game.word("name").value_or(std::string());
    if (name.empty())
        return fail(game.line, "a game without a name");
    const std::string title = game.word("description").value_or(std::string());
    const std::optional<std::string> game_serial = game.word("serial");
    for (const Block::Pair& pair : game.pairs) {
        if (pair.key != "rom" || pair.blocks.empty())
            continue;
        const Block& rom = pair.blocks.front();
        const std::string where = "rom of \"" + name + "\": ";
        KnownImage image;
        image.source = source_;
        image.name = name;
        image.title = title;
        image.rom = rom.word("name").value_or(std::string());
        if (image.rom.empty())
            return fail(rom.line, where + "no name");
        ImageFields fields;
        fields.size = rom.word("size");
        fields.crc32 = rom.word("crc");
        fields.md5 = rom.word("md5");
        fields.sha1 = rom.word("sha1");
        fields.sha256 = rom.word("sha256");
        fields.status = rom.word("status");
        // Without a status the flags word stands in for it, so "flags nodump" skips the image just
        // as "status nodump" does.
        if (!fields.status)
            fields.status = rom.word("flags");
        std::string why;
        const FieldsTaken taken = take_image_fields(fields, image, why);
        if (taken == FieldsTaken::Unusable)
            return fail(rom.line, where + why);
        if (taken == FieldsTaken::Skipped)
            continue;
        // The comparison minds case: "Game.ngc" gives "ngpc", while "Game.NGC" leaves the system
        // empty. The length test keeps the subtraction from wrapping round for names under four
        // bytes.
        const auto extension = image.rom.size() >= 4 ? image.rom.substr(image.rom.size() - 4) : std::string();
        image.system = extension == ".ngc" ? "ngpc" : extension == ".ngp" ? "ngp" : "";
        // No-Intro's serial is the header's game number in four hexadecimal digits.
        const std::optional<std::string> serial = rom.word("serial") ? rom.word("serial") : game_serial;
        // Checking the digits first means stoul cannot throw: "0059" becomes 89, and a serial of
        // any other form leaves the number 0.
        if (serial && hex_field(*serial, 4))
            image.game_number = static_cast<std::uint32_t>(std::stoul(*serial, nullptr, 16));
        list_.images.push_back(std::move(image));
        if (list_.images.size() > kMostImages)
            return fail(rom.line, "more than " + std::to_string(kMostImages) + " images");
    }
    return true;
}

KnownList ClrMameProList::read()
{
    for (;;) {
        Token name;
        std::string why;
        if (!tokens_.next(name, why)) {
            fail(name.line, why);
            break;
        }
        if (name.kind == Token::Kind::End)
            break;
        Token open;
        // The second token is read only after a proper name, so why is filled only by a string
        // that does not end; otherwise the general message is used.
        if (name.kind != Token::Kind::Word || !tokens_.next(open, why) || open.kind != Token::Kind::Open) {
            fail(name.line, why.empty() ? "expected a name and \"(\", as in game (" : why);
            break;
        }
        Block block;
        block.line = open.line;
        // Blocks of other names are read in full too and then dropped, so a syntax error inside
        // one still fails the list.
        if (!read_block(block, 1))
            break;
        if (name.text == "clrmamepro") {
            // Images already taken keep the source they were given; an empty name leaves the
            // earlier one in place.
            if (const auto list_name = block.word("name"); list_name && !list_name->empty())
                source_ = *list_name;
        } else if (name.text == "game" || name.text == "machine" || name.text == "resource") {
            if (!take_game(block))
                break;
        }
    }
    return std::move(list_);
}

}  // namespace

// Looks at the first word and the character after it only. "game (" and "game(" both match; a line
// of column names such as "source", tab, "name" does not, as a letter follows the gap.
bool looks_like_clrmamepro(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && space(text[at]))
        ++at;
    const std::size_t word = at;
    while (at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) || text[at] == '_'))
        ++at;
    if (at == word)
        return false;
    while (at < text.size() && space(text[at]))
        ++at;
    return at < text.size() && text[at] == '(';
}

KnownList parse_clrmamepro_list(const std::string& text, const std::string& default_source)
{
    return ClrMameProList(text, default_source).read();
}

}  // namespace orvik::backup
