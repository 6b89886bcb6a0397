# Reads a program's --help text into L[1..n] and gives its synopsis, for
# help2roff.awk and completion.awk (run with -f synopsis.awk before them).
#
# The synopsis is the block after "Usage:" up to a blank line: one entry per
# line that begins with the program's name; indented lines continue it.

function trim(s) { sub(/^ +/, "", s); sub(/ +$/, "", s); return s }

# Fills S[1..count] with the synopsis entries of program name and returns
# count; synopsisEnd is the first line after the block (1 without "Usage:").
function readSynopsis(name,    i, count, line) {
    for (i = 1; i <= n && L[i] !~ /^Usage:/; i++)
        ;
    synopsisEnd = 1
    if (i > n)
        return 0
    count = 0
    if (trim(substr(L[i], 7)) != "")
        S[++count] = trim(substr(L[i], 7))
    for (i++; i <= n && L[i] !~ /^ *$/; i++) {
        line = trim(L[i])
        if (line == name || index(line, name " ") == 1)
            S[++count] = line
        else if (count)
            S[count] = S[count] " " line
    }
    synopsisEnd = i
    return count
}

{ L[++n] = $0 }
