# Turns a program's --help text into a manual page (roff, man macros).
#
# Variables: name (the program), summary (the NAME line), version (its
# --version line), date, sections (a file of further sections: a line
# "[TITLE]" starts one, the lines below it are roff).
#
# The --help text is read as this project writes it: the synopsis (see
# synopsis.awk), then paragraphs; a line "Title:" starts a section, a
# paragraph "Title: text" is a section of its own; indented lines with a
# column of descriptions are a list of terms, other indented lines are shown
# as they are.

# Backslashes escaped; a word that begins with a hyphen (an option) has its
# hyphens as minus signs and is never hyphenated; a leading dot or quote is
# kept from being read as a request.
function esc(s,    n, w, i, out) {
    gsub(/\\/, "\\e", s)
    n = split(s, w, / /)
    out = ""
    for (i = 1; i <= n; i++) {
        if (w[i] ~ /^[[(]?-/) {
            gsub(/-/, "\\-", w[i])
            w[i] = "\\%" w[i]
        }
        out = out (i > 1 ? " " : "") w[i]
    }
    if (out ~ /^[.']/)
        out = "\\&" out
    return out
}

# Options and, when bold is set, a first word in lower case (a command) in
# bold; upper-case place holders (FILE, DIRECTORY, N) in italic.
function words(s, bold,    n, w, i, out, pre, core, post) {
    n = split(s, w, " ")
    out = ""
    for (i = 1; i <= n; i++) {
        core = w[i]
        pre = core; sub(/[^[]*$/, "", pre)
        core = substr(core, length(pre) + 1)
        post = core; sub(/^[^]]*/, "", post)
        core = substr(core, 1, length(core) - length(post))
        if (core ~ /^-/ || (bold && i == 1 && core ~ /^[a-z]/))
            core = "\\fB" esc(core) "\\fR"
        else if (core ~ /^[A-Z][A-Z0-9_]*(\.\.\.)?$/)
            core = "\\fI" core "\\fR"
        else
            core = esc(core)
        core = pre core post
        # The no-hyphenation mark goes before any bracket.
        if (sub(/\\%/, "", core))
            core = "\\%" core
        out = out (i > 1 ? " " : "") core
    }
    return out
}

# Where a term's description begins: the end of its first gap of two or more
# blanks, 0 when there is none.
function gapEnd(line,    start, rest) {
    if (!match(line, /^ +[^ ]/))
        return 0
    start = RLENGTH
    rest = substr(line, start)
    if (!match(rest, /[^ ]  +[^ ]/))
        return 0
    return start + RSTART + RLENGTH - 2
}

# The indented lines from first to last: a list of terms when most lines
# share one description column, else an example shown as it is.
function indentedBlock(first, last,    i, count, best, end, at, term, text) {
    split("", count)
    best = 0
    for (i = first; i <= last; i++) {
        end = gapEnd(L[i])
        if (end && ++count[end] > count[best])
            best = end
    }
    if (!best) {
        print ".PP\n.RS\n.nf"
        for (i = first; i <= last; i++)
            print esc(substr(L[i], 3))
        print ".fi\n.RE"
        return
    }
    for (i = first; i <= last; i++) {
        if (substr(L[i], 1, best - 1) ~ /^ *$/) {
            print esc(trim(L[i]))
            continue
        }
        # A term that runs into the column ends at its own gap.
        at = substr(L[i], best - 1, 1) == " " ? best : gapEnd(L[i])
        term = trim(substr(L[i], 1, at ? at - 1 : length(L[i])))
        text = at ? trim(substr(L[i], at)) : ""
        print ".TP\n" words(term, 1)
        if (text != "")
            print esc(text)
    }
}

END {
    program = name; gsub(/-/, "\\-", program)
    title = toupper(program)
    print ".\\\" Generated from '" name " --help'; edit the program's help text instead."
    print ".TH " title " 1 \"" date "\" \"" version "\" \"User Commands\""
    print ".SH NAME"
    print program " \\- " esc(summary)

    syn = readSynopsis(name)
    if (syn)
        print ".SH SYNOPSIS"
    for (s = 1; s <= syn; s++) {
        rest = substr(S[s], length(name) + 2)
        print (s > 1 ? ".br\n" : "") ".B " program (rest != "" ? "\n" words(rest, 1) : "")
    }

    print ".SH DESCRIPTION"
    paragraph = 0
    for (i = synopsisEnd; i <= n; i++) {
        if (L[i] ~ /^ *$/) {
            paragraph = 1
            continue
        }
        if (L[i] ~ /^ /) {
            last = i
            while (last < n && L[last + 1] ~ /^ /)
                last++
            indentedBlock(i, last)
            i = last
            paragraph = 1
            continue
        }
        if (L[i] ~ /^[A-Z][^:]*:$/) {
            print ".SH " esc(toupper(substr(L[i], 1, length(L[i]) - 1)))
            paragraph = 0
            continue
        }
        if (paragraph && match(L[i], /^[A-Z][a-z]*( [a-z]+)?: /)) {
            print ".SH " esc(toupper(substr(L[i], 1, RLENGTH - 2)))
            print esc(substr(L[i], RLENGTH + 1))
            paragraph = 0
            continue
        }
        if (paragraph)
            print ".PP"
        paragraph = 0
        print esc(L[i])
    }

    while ((getline line < sections) > 0) {
        if (line ~ /^\[.*\]$/)
            print ".SH " substr(line, 2, length(line) - 2)
        else
            print line
    }
}
