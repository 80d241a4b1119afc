// The floor for tessaro-mw's line loop: reads standard input in 64 KiB pieces, looks at every
// byte of each line and writes a short answer a line (the sum of its bytes), through the same
// kind of buffered writes. No formula is read; what tessaro-mw costs beyond this is its own.

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

char input[BufferSize];
char output[BufferSize];
std::size_t used = 0;

void Flush() {
    std::size_t sent = 0;
    while (sent < used) {
        const ssize_t n = ::write(1, output + sent, used - sent);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
    used = 0;
}

// The answer: the decimal digits of the line's byte sum and a line end.
void Answer(std::uint32_t sum) {
    if (used + 16 > BufferSize)
        Flush();
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + sum % 10);
        sum /= 10;
    } while (sum != 0);
    while (count > 0)
        output[used++] = digits[--count];
    output[used++] = '\n';
}

} // namespace

int main() {
    std::uint32_t sum = 0;
    for (;;) {
        const ssize_t n = ::read(0, input, BufferSize);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(input[i]);
            if (c == '\n') {
                Answer(sum);
                sum = 0;
            } else {
                sum += c;
            }
        }
        Flush();
    }
    Flush();
    return 0;
}
