# Turns the synopsis of sonvira-cli's --help text into the body of a shell
# completion function, the same for bash and zsh: a case on the command with,
# for each, its options, the values each option takes and what its operand is.
#
# Variables: name (the program), methods (the rename method numbers).
#
# The synopsis (see synopsis.awk) has one entry per command: "[--option VALUE]"
# takes a value, "[--option]" none, "[--a X | --b Y]" offers both; other
# upper-case words are operands.
# What a place holder completes to: N a method number, DIR and DIRECTORY a
# directory, FILE and PLAN a file, NAME a code page of the "Legacy text
# encodings:" list, "a|b" one of the words; anything else nothing.

function completer(holder) {
    sub(/\.\.\.$/, "", holder)
    if (holder == "N")
        return "_sonvira_cli_words '" methods "'"
    if (holder == "DIR" || holder == "DIRECTORY")
        return "_sonvira_cli_directories"
    if (holder == "FILE" || holder == "PLAN")
        return "_sonvira_cli_files"
    if (holder == "NAME")
        return "_sonvira_cli_words '" encodings "'"
    if (holder ~ /\|/) {
        gsub(/\|/, " ", holder)
        return "_sonvira_cli_words '" holder "'"
    }
    return ":"
}

# The code pages listed under "Legacy text encodings:": the lines of plain
# names that follow it.
function readEncodings(    i, list) {
    for (i = 1; i <= n && L[i] !~ /^Legacy text encodings:/; i++)
        ;
    list = ""
    for (i++; i <= n && L[i] ~ /^  [A-Za-z0-9_-]+( [A-Za-z0-9_-]+)*$/; i++)
        list = list " " trim(L[i])
    return trim(list)
}

END {
    encodings = readEncodings()
    syn = readSynopsis(name)

    top = ""
    commands = 0
    for (s = 1; s <= syn; s++) {
        count = split(S[s], w, " ")
        if (w[2] ~ /^-/) {
            for (k = 2; k <= count; k++)
                if (w[k] ~ /^-/)
                    top = top " " w[k]
            continue
        }
        c = ++commands
        C[c] = w[2]
        options[c] = ""
        values[c] = ""
        operand[c] = ":"
        for (k = 3; k <= count; k++) {
            word = w[k]
            # "[--a X | --b Y]": each side of the bar is an option of its own.
            if (word == "|")
                continue
            if (word ~ /^\[?-/) {
                option = word
                gsub(/[][]/, "", option)
                options[c] = options[c] " " option
                if (word !~ /\]$/ && k < count) {
                    holder = w[++k]
                    gsub(/[][]/, "", holder)
                    values[c] = values[c] "        " option ") " completer(holder) " ;;\n"
                }
            } else {
                holder = word
                gsub(/[][]/, "", holder)
                operand[c] = completer(holder)
            }
        }
    }

    commandWords = ""
    for (c = 1; c <= commands; c++)
        commandWords = commandWords " " C[c]
    print "    if ((position == 1)); then"
    print "        _sonvira_cli_words '" trim(commandWords top) "'"
    print "        return"
    print "    fi"
    print "    case $command in"
    for (c = 1; c <= commands; c++) {
        print "    " C[c] ")"
        print "        case $prev in"
        printf "%s", values[c]
        print "        *)"
        print "            if [[ $cur == -* ]]; then"
        print "                _sonvira_cli_words '" trim(options[c] " --help") "'"
        print "            else"
        print "                " operand[c]
        print "            fi ;;"
        print "        esac ;;"
    }
    print "    esac"
}
