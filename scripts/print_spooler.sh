#!/usr/bin/env bash
# A private print spooler for the tests: its own configuration, spool and
# socket in a folder of its own, so it never meets a spooler of the system.
# It has two printers that write PDF files (cups-pdf): XwdPDF, the default,
# and XwdRefusing, which refuses every job. cups-pdf reads its settings only
# from the system's configuration folder, so one instance file of this run is
# put there and removed again at stop.
#
#   print_spooler.sh start DIR   starts it and prints the variables to export:
#                                CUPS_SERVER (the socket), XWD_TEST_SPOOLER
#                                (DIR) and XWD_TEST_SPOOLER_OUT (the PDF folder)
#   print_spooler.sh stop DIR    stops it and removes what start made
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?folder}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

case "$cmd" in
start)
  for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/sbin/cupsreject /usr/lib/cups/backend/cups-pdf; do
    [ -x "$tool" ] || { echo "print_spooler: $tool is missing" >&2; exit 1; }
  done
  [ -r "$ppd" ] || { echo "print_spooler: $ppd is missing" >&2; exit 1; }
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  instance="xwd$(basename "$dir" | tr -cd 'A-Za-z0-9' | tail -c 12)$$"
  # Filters run as the spooler's user lp: the folder must be reachable for it.
  chmod 755 "$dir"
  if ! runuser -u lp -- test -x "$dir"; then
    echo "print_spooler: the spooler's user lp cannot reach $dir (make its parents traversable)" >&2
    exit 1
  fi
  mkdir -p "$dir/conf" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/pdf" "$dir/cups-pdf"
  mkdir -p -m 1777 "$dir/tmp"
  cat >"$dir/conf/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
Sandboxing Relaxed
CONF
  cat >"/etc/cups/cups-pdf-$instance.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf
Grp root
UserUMask 0022
LogType 0
CONF
  echo "$instance" >"$dir/instance"
  /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
    >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid.own"
  for _ in $(seq 200); do [ -S "$dir/cups.sock" ] && break; sleep 0.05; done
  [ -S "$dir/cups.sock" ] || { echo "print_spooler: the spooler did not start" >&2; cat "$dir/log/"* >&2; exit 1; }
  export CUPS_SERVER="$dir/cups.sock"
  lpadmin -p XwdPDF -E -v "cups-pdf:/$instance" -P "$ppd"
  lpadmin -p XwdRefusing -E -v "cups-pdf:/$instance" -P "$ppd"
  cupsreject -r "Refused for the test" XwdRefusing
  lpadmin -d XwdPDF
  echo "export CUPS_SERVER=$dir/cups.sock"
  echo "export XWD_TEST_SPOOLER=$dir"
  echo "export XWD_TEST_SPOOLER_OUT=$dir/pdf"
  ;;
stop)
  [ -f "$dir/cupsd.pid.own" ] && kill "$(cat "$dir/cupsd.pid.own")" 2>/dev/null || true
  [ -f "$dir/instance" ] && rm -f "/etc/cups/cups-pdf-$(cat "$dir/instance").conf"
  ;;
*)
  echo "print_spooler: start or stop" >&2
  exit 1
  ;;
esac
