# Sourced by the tests that drive a browser with devtools.py: sets `python`
# to a Python that has Debian's websocket module, which devtools.py uses (the
# first python3 on the PATH may be another); skips the test (exit 77) when
# there is none.
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import websocket' 2> /dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || { echo "SKIP: python3-websocket is not installed (scripts/setup.sh installs it)"; exit 77; }
