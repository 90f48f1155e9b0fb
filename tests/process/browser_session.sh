# Sourced by the process tests that read pages in a headless Chromium, after
# x_session.sh: `devtools` drives the browser that start_browser started
# (see devtools.py), with Debian's websocket module.
source "$(dirname "${BASH_SOURCE[0]}")/devtools_python.sh"
devtools() { "$python" "$(dirname "${BASH_SOURCE[0]}")/devtools.py" "$work/browser" "$@"; }

# Waits until the expression shows the value on the page, 10 s at most (or
# the seconds given); fails with what it showed instead.
expect_on() {
    local page=$1 expression=$2 want=$3 why=$4 seconds=${5:-10} shown
    shown=$(devtools until "$page" "$expression" "$want" "$seconds") \
        || fail "$why: $expression is '$shown' on $(devtools eval "$page" location.href), '$want' expected"
}
