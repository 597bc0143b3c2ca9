/*
 * Turns XML text into a tree of nodes in one forward pass. A loop drops or unpacks special
 * sections wherever they start outside a quoted value, and hands the rest to a state machine that
 * takes a character, a closing mark or a value at a time. Opening a tag pushes the current node on
 * a stack and enters its new child; an end tag or "/>" pops the stack. Text collects on the side
 * until the next tag shows that the current node's run of text is over.
 */
#include "core/xml/XMLParser.h"

#include <string>
#include <utility>

namespace vuror {
namespace {

constexpr std::string_view kCharDataStart = "<![CDATA[";
constexpr std::string_view kCharDataEnd = "]]>";
constexpr std::string_view kSelfClosingEnd = "/>";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class Reader {
public:
    explicit Reader(std::string_view content) : rest_(content) {}

    std::shared_ptr<XMLNode> Read() {
        auto root = current_;
        while (!rest_.empty()) {
            // Inside quotes a value such as "<!--" is plain text, so special sections are not
            // looked for there.
            if (state_ != State::QuotedValue && ReadSpecialSection()) continue;
            Step();
        }
        return root;
    }

private:
    enum class State { Text, TagName, BetweenAttributes, AttributeName, BeforeValue, QuotedValue };

    char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    bool TakePrefix(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    /// Consumes the text up to and including `end`, or all that is left, and returns what came before `end`.
    std::string_view TakeThrough(std::string_view end) {
        // Without `end`, `find` gives npos, `before` is the whole rest and the TakePrefix below
        // does nothing.
        const std::string_view before = rest_.substr(0, rest_.find(end));
        rest_.remove_prefix(before.size());
        TakePrefix(end);
        return before;
    }

    bool ReadSpecialSection() {
        // The order matters: CDATA and comments also begin with "<!", so they must be tested
        // before declarations.
        if (TakePrefix(kCharDataStart)) {
            pendingText_ += TakeThrough(kCharDataEnd);
        } else if (rest_.starts_with("<?")) {
            TakeThrough("?>");
        } else if (rest_.starts_with("<!--")) {
            TakeThrough("-->");
        } else if (TakePrefix("<!")) {
            SkipDeclaration();
        } else {
            return false;
        }
        return true;
    }

    // A DOCTYPE may hold quoted texts, comments and further declarations, all of which may contain ">".
    void SkipDeclaration() {
        // The caller has taken the first "<!", hence depth 1. In `<!DOCTYPE a [<!ENTITY b ">">]>`
        // the inner "<" raises it to 2, the quoted ">" is skipped, and the last two ">" bring it
        // to 0.
        for (int depth = 1; depth > 0 && !rest_.empty();) {
            if (rest_.starts_with("<!--")) {
                TakeThrough("-->");
                continue;
            }
            const char c = Take();
            if (c == '"' || c == '\'') TakeThrough({&c, 1});
            if (c == '<') ++depth;
            if (c == '>') --depth;
        }
    }

    void Step() {
        switch (state_) {
            case State::Text: return ReadText(Take());
            case State::TagName: return ReadTagName();
            case State::QuotedValue: return ReadQuotedValue();
            default: return ReadInsideTag();
        }
    }

    void ReadText(char c) {
        if (c == '<') {
            state_ = State::TagName;
        } else {
            pendingText_ += c;
        }
    }

    void ReadTagName() {
        const bool isEndTag = tagName_.starts_with('/');
        const bool closesItself = !tagName_.empty() && !isEndTag && rest_.starts_with(kSelfClosingEnd);
        // The mark that ends a name is left for ReadInsideTag: "/>" must still pop the stack
        // there, after the child has been entered here.
        if (!closesItself && !IsBlank(rest_.front()) && rest_.front() != '>') {
            tagName_ += Take();
            return;
        }
        state_ = State::BetweenAttributes;
        if (tagName_.empty()) return;

        // Must come before `current_` changes: in `<a>x<b>y</b></a>` the x goes to a when b opens,
        // and the y to b when it closes.
        current_->AppendText(std::exchange(pendingText_, {}));
        if (isEndTag) {
            // The name in the end tag is not compared with the open element.
            current_ = parents_.Pop();
        } else {
            parents_.Push(current_);
            current_ = current_->AddChild(tagName_);
        }
        tagName_.clear();
    }

    void ReadInsideTag() {
        if (TakePrefix(kSelfClosingEnd)) {
            // Stored before the pop, while `current_` is still the attribute's element. `<a b/>`
            // gives b the value true, `<a b>` the empty text.
            FinishAttribute(true, State::Text);
            current_ = parents_.Pop();
            return;
        }
        const char c = Take();
        if (c == '>') return FinishAttribute(std::string(), State::Text);

        if (state_ == State::BeforeValue) {
            if (c == '"') state_ = State::QuotedValue;
            if (IsBlank(c)) FinishAttribute(std::string(), State::BetweenAttributes);
        } else if (state_ == State::AttributeName && (IsBlank(c) || c == '=')) {
            state_ = State::BeforeValue;
        } else if (!IsBlank(c)) {
            attributeName_ += c;
            state_ = State::AttributeName;
        }
    }

    void ReadQuotedValue() {
        // A value whose quote never closes swallows the rest of the text and is not stored; `b=""`
        // is stored as the empty text.
        const bool isClosed = rest_.find('"') != std::string_view::npos;
        const std::string_view value = TakeThrough("\"");
        if (isClosed) FinishAttribute(std::string(value), State::BetweenAttributes);
    }

    void FinishAttribute(XMLNode::Entry value, State next) {
        if (!attributeName_.empty()) current_->SetAttribute(attributeName_, std::move(value));
        attributeName_.clear();
        state_ = next;
    }

    std::string_view rest_;
    State state_ = State::Text;
    std::string tagName_;
    std::string attributeName_;
    std::string pendingText_;
    // The open elements above `current_`, used as a stack.
    XMLNodeList parents_;
    std::shared_ptr<XMLNode> current_ = std::make_shared<XMLNode>();
};

}  // namespace

std::shared_ptr<XMLNode> XMLParser::Parse(std::string_view content) {
    // The tree holds its own strings, so `content` need not outlive the call.
    return Reader(content).Read();
}

}  // namespace vuror
