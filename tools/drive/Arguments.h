// The words of one script line. Double quotes keep blanks, and a word that starts with # begins a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

// Thrown by a command that cannot do what it was asked; the text becomes the answer's "error".
using Failure = std::runtime_error;

class Arguments {
public:
    explicit Arguments(const std::string& line);

    bool done() const { return m_next == m_words.size(); }
    // The next word, left in place; empty at the end.
    std::string peek() const;
    // Whether two unquoted numbers come next.
    bool pointIsNext() const;

    // Each takes the next word, and fails when there is none or it is of the wrong kind.
    std::string text();
    double number();
    double number(double otherwise) { return done() ? otherwise : number(); }
    int count();
    // All that is left, as it was written.
    std::string rest();
    // All that is left, word by word.
    std::vector<std::string> words();
    // What is left, as written, cut at each lone ";".
    std::vector<std::string> commands();

private:
    struct Word {
        std::string text;
        size_t begin, end;
        bool quoted;
    };

    std::string m_line;
    std::vector<Word> m_words;
    size_t m_next = 0;
};

}  // namespace drive
