# The demo's set-up, shared by tools/run and the README check (sourced, not
# run): the private cluster with the demo database, the demo logins, the fake
# servers on loopback and what the demo reads of them (database rows and the
# installation settings file). The caller sets root, build, data (the demo's
# folder), pesos (its private temporary folder) and defines phase().

# The cluster in $data/pg (arguments: tools/pg start's options) and, when
# database/ changed since it was built, a new demo database "kaldo".
demo_db_up() {
  "$root/tools/pg" start "$data/pg" ${1:-}
  eval "$("$root/tools/pg" env "$data/pg")"
  export PGHOST=$KALDO_PG_HOST PGPORT=$KALDO_PG_PORT
  psql_() { psql -X -q -tA -v ON_ERROR_STOP=1 -U "$KALDO_PG_ADMIN" "$@"; }

  # The demo database carries the fingerprint of the database/ it was built
  # from; when database/ has changed, a new one is built and the old one kept.
  stamp=$(cd "$root" && find database -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)
  built=$(psql_ -d postgres -c "select coalesce(shobj_description(oid, 'pg_database'), '') from pg_database where datname = 'kaldo'")
  if [ "$built" != "database/ $stamp" ]; then
    if [ -n "$built" ] || psql_ -d postgres -c "select 1 from pg_database where datname = 'kaldo'" | grep -q 1; then
      old=kaldo_$(date +%Y%m%d_%H%M%S)
      psql_ -d postgres -c "ALTER DATABASE kaldo RENAME TO $old"
      echo "tools/run: database/ changed since the demo database was built: a new one is built, the old one is kept as $old" \
           "(drop it with: psql -h $KALDO_PG_HOST -p $KALDO_PG_PORT -U $KALDO_PG_ADMIN -d postgres -c 'DROP DATABASE $old')"
    fi
    phase "creating the demo database"
  # Built under another name first, so a failed build never passes for the demo.
    "$root/tools/db" template kaldo_building --demo
    psql_ -d postgres -c "COMMENT ON DATABASE kaldo_building IS 'database/ $stamp'" \
                      -c 'ALTER DATABASE kaldo_building RENAME TO kaldo'
  fi
}

# The demo login (kaldo_demo, password in $data/pgpass) and the second-login
# role kaldo_supervisor; exports PGPASSFILE and TZ.
demo_logins() {
  # The demo login role gets a random password once, kept only in a private
  # password file that libpq reads.
  pgpass="$data/pgpass"
  if [ ! -s "$pgpass" ]; then
  ( umask 077; echo "*:*:*:kaldo_demo:$(head -c 18 /dev/urandom | base64 | tr -d '/+=')" > "$pgpass" )
  fi
  # Passwords are read inside psql from their private files, never put on a
  # command line (another user sees those in ps).
  KALDO_PW_FILE=$pgpass psql_ -d postgres <<'SQL' >/dev/null
\set pw `cut -d: -f5- "$KALDO_PW_FILE"`
SET client_min_messages = warning;
SELECT format('CREATE ROLE kaldo_demo LOGIN PASSWORD %L', :'pw')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_demo') \gexec
SELECT format('ALTER ROLE kaldo_demo LOGIN PASSWORD %L', :'pw') \gexec
GRANT kaldo_user TO kaldo_demo;
SQL
  # The demo's second-login role (load-list releases of overdue customers): a
  # random lower-case password (the release dialogs type passwords in lower
  # case), kept only in a private file for whoever tries the demo.
  supervisor="$data/senha_kaldo_supervisor"
  if [ ! -s "$supervisor" ]; then
  ( umask 077; head -c 18 /dev/urandom | base64 | tr -d '/+=' | tr 'A-Z' 'a-z' > "$supervisor" )
  fi
  KALDO_PW_FILE=$supervisor psql_ -d postgres <<'SQL' >/dev/null
\set pw `cat "$KALDO_PW_FILE"`
SET client_min_messages = warning;
SELECT format('CREATE ROLE kaldo_supervisor LOGIN PASSWORD %L', :'pw')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_supervisor') \gexec
SELECT format('ALTER ROLE kaldo_supervisor LOGIN PASSWORD %L', :'pw') \gexec
GRANT kaldo_user TO kaldo_supervisor;
SQL
  export PGPASSFILE=$pgpass
  # The demo plant keeps the cluster's time zone, so the screen's clock check
  # compares like with like on a machine set to another zone.
  export TZ=${TZ:-America/Sao_Paulo}
}

# The process of a pid file, when it still runs the program named.
demo_vivo() {
  local pid
  pid=$(cat "$1" 2>/dev/null) || return 1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q -- "$2"
}

# Both fake servers of this demo folder are running.
demo_fakes_vivos() {
  demo_vivo "$data/edoc/fake.pid" kaldo-edoc-fake && demo_vivo "$data/servicos/fake.pid" kaldo-servicos-fake
}

demo_fakes_stop() {
  local f pid
  for f in "$data/edoc/fake.pid" "$data/servicos/fake.pid"; do
    pid=$(cat "$f" 2>/dev/null) || continue
    if demo_vivo "$f" kaldo-; then kill "$pid" 2>/dev/null || true; fi
    rm -f "$f"
  done
}

# The fake document server and the fake services (webhooks API, postal codes,
# card checkout, ...), started with fresh random credentials in private files
# (never on a command line), each with a pid file; demo_fakes_new says
# whether they were started now.
demo_fakes_start() {
  demo_fakes_stop
  demo_fakes_new=sim
  edoc="$data/edoc"
  ( umask 077; mkdir -p "$edoc"; rm -f "$edoc/porta" )
  chmod 700 "$edoc"
  rnd() { head -c 24 /dev/urandom | base64 | tr -d '/+=' | cut -c1-"$1"; }
  local grupo usuario senha token_pb
  grupo=demo$(rnd 6); usuario=kaldo$(rnd 6); senha=$(rnd 24)
  # The boleto-registration service the same program serves: a fresh token of
  # 32 hexadecimal digits, its two ports written beside the credentials.
  token_pb=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
  rm -f "$edoc/plugboleto_portas"
  ( umask 077; printf 'cnpj=11222333000181\ngrupo=%s\nusuario=%s\nsenha=%s\ndelimitador=|\nambiente=Homologação\nmodo=Normal\ndias_certificado=30\nrejeitar=35261211222333000181550010000315031000315033\nplugboleto_cnpj=11222333000181\nplugboleto_token=%s\nplugboleto_portas=%s\n' \
      "$grupo" "$usuario" "$senha" "$token_pb" "$edoc/plugboleto_portas" > "$edoc/credenciais" )
  # The certificate plants (companies 96, 98, 99 and 931) on the same login.
  ( umask 077; printf 'outros_cnpj=44555666000119,66777888000121,77888999000122,93931931000131,13640000000100\n' >> "$edoc/credenciais" )
  # The received NF-e keys of company 1364 the XML-document service knows.
  ( umask 077; printf 'chaves_autorizadas=35261213640000000100550010000090011000090010\nchaves_canceladas=35261213640000000100550010000090021000090020\n' >> "$edoc/credenciais" )
  # The same program serves terminal 903's SAT; its port goes beside the credentials.
  rm -f "$edoc/sat_porta"
  ( umask 077; printf 'sat_portas=%s\n' "$edoc/sat_porta" >> "$edoc/credenciais" )
  "$build/bin/kaldo-edoc-fake" --credentials "$edoc/credenciais" --port-file "$edoc/porta" >"$edoc/fake.log" 2>&1 8>&- 9>&- &
  echo $! >"$edoc/fake.pid"
  # Waiting, only an ended process counts: until it has exec'd, its command
  # line is still the shell's.
  for _ in $(seq 300); do [ -s "$edoc/porta" ] && break; kill -0 "$(cat "$edoc/fake.pid")" 2>/dev/null || break; sleep 0.1; done
  if [ ! -s "$edoc/porta" ]; then
    echo "tools/run: the fake document server did not start (log: $edoc/fake.log)" >&2
    return 1
  fi
  servicos="$data/servicos"
  ( umask 077; mkdir -p "$servicos"; rm -f "$servicos/porta" )
  chmod 700 "$servicos"
  local ws_usuario ws_senha
  ws_usuario=kaldo$(rnd 6); ws_senha=$(rnd 24)
  ( umask 077; printf 'usuario=%s\nsenha=%s\n' "$ws_usuario" "$ws_senha" > "$servicos/credenciais" )
  "$build/bin/kaldo-servicos-fake" --credentials "$servicos/credenciais" --port-file "$servicos/porta" \
    >"$servicos/fake.log" 2>&1 8>&- 9>&- &
  echo $! >"$servicos/fake.pid"
  for _ in $(seq 300); do [ -s "$servicos/porta" ] && break; kill -0 "$(cat "$servicos/fake.pid")" 2>/dev/null || break; sleep 0.1; done
  if [ ! -s "$servicos/porta" ]; then
    echo "tools/run: the fake webhooks API did not start (log: $servicos/fake.log)" >&2
    return 1
  fi
}

# The running fakes' addresses and credentials into the database $demo_db
# (the companies' document-server settings, the integration register) and the
# user's settings file (the passwords, as every installation keeps them).
# Read back from the fakes' own files, so running it again for the same fakes
# changes nothing.
demo_wire() {
  edoc="$data/edoc"; servicos="$data/servicos"
  local grupo usuario senha token_pb edoc_porta novo=${demo_fakes_new:-nao}
  grupo=$(sed -n 's/^grupo=//p' "$edoc/credenciais")
  usuario=$(sed -n 's/^usuario=//p' "$edoc/credenciais")
  senha=$(sed -n 's/^senha=//p' "$edoc/credenciais")
  token_pb=$(sed -n 's/^plugboleto_token=//p' "$edoc/credenciais")
  edoc_porta=$(cat "$edoc/porta")
  psql_ -d "$demo_db" <<SQL >/dev/null
UPDATE kaldo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '$edoc_porta', edoc_grupo = '$grupo',
       edoc_usuario = '$usuario'
 WHERE codigo_empresa IN (1, 180, 96, 98, 99, 931);
UPDATE kaldo_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = '$edoc_porta', edoc_grupo = '$grupo',
       edoc_usuario = '$usuario'
 WHERE codigo_empresa = 1;
UPDATE kaldo_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = '$edoc_porta', xml_grupo = '$grupo',
       xml_usuario = '$usuario'
 WHERE codigo_empresa IN (1364, 1730);
SQL
  # The register's row of "VerantisWebhooks" and the others take the services
  # fake's address and login name; the password goes to the private settings
  # file below (as every secret of the register: no table every user reads
  # keeps one).
  KALDO_WS_FILE=$servicos/credenciais KALDO_WS_PORTA=$(cat "$servicos/porta") psql_ -d "$demo_db" -v novo="$novo" <<'SQL' >/dev/null
\set usuario `sed -n 's/^usuario=//p' "$KALDO_WS_FILE"`
\set porta `echo "$KALDO_WS_PORTA"`
UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:' || :'porta', usuario = :'usuario', senha = NULL
 WHERE upper(nome) = 'VERANTISWEBHOOKS';
-- The SOAP trip service of layout "R" (company 51) on the same fake.
UPDATE kaldo_ven.parametros SET web_service_url = 'http://127.0.0.1:' || :'porta' || '/sivirafull/Service.asmx',
       web_service_usuario = :'usuario', web_service_senha = NULL
 WHERE codigo_empresa = 51;
-- The Pathfind trip release of layout "P" (company 52) on the same fake.
UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:' || :'porta', usuario = :'usuario', senha = NULL,
       dominio = 'DEMO'
 WHERE upper(nome) = 'PATHFIND';
-- Trafegus (layout "T", company 57) and Ravex (layout "X", company 88) on the
-- same fake, with the same login.
UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:' || :'porta', usuario = :'usuario', senha = NULL
 WHERE upper(nome) IN ('TRAFEGUS', 'RAVEX');
-- The freight platform of company 1 on the same fake: the password is its
-- token (in the settings); the invoicing screen shows "&Multi CTe" from now on.
UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:' || :'porta' || '/multicte', token = NULL
 WHERE upper(nome) = 'MULTICTE';
UPDATE kaldo_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE id_integracao_api_multi_cte IS NOT NULL;
-- The demo's insurer registers CT-e on the same fake, with the same login.
UPDATE kaldo_fis.seguradora SET usuario_web_service = :'usuario', senha_web_service = NULL, codigo_atm = 'DEMO'
 WHERE utiliza_web_service = 1;
-- The card checkout (integration 56001) under /cielo on the same fake: the
-- login is its client id and secret; a token of an earlier run is dropped.
UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:' || :'porta' || '/cielo', usuario = :'usuario',
       senha = NULL
 WHERE id_integracao_api = 56001;
UPDATE kaldo_mat.integracao_api SET token = NULL, validade_token = NULL
 WHERE id_integracao_api = 56001 AND :'novo' = 'sim';
SQL
  # The installation settings file kaldo-host reads (platform/sys/Settings): it
  # holds secrets, so it stays private to its user, 0600 in a 0700 folder.
  config_home=${XDG_CONFIG_HOME:-$HOME/.config}
  settings=${KALDO_SETTINGS_FILE:-$config_home/kaldo/kaldo.ini}
  settings_dir=$(dirname "$settings")
  ( umask 077; mkdir -p "$settings_dir" )
  [ "$settings_dir" = "$config_home/kaldo" ] && chmod 700 "$settings_dir"
  if [ ! -O "$settings_dir" ] || [ -n "$(find "$settings_dir" -maxdepth 0 -perm /077)" ]; then
    echo "tools/run: the settings folder $settings_dir is not private to $(id -un) (it must be 0700 and yours)" >&2
    return 1
  fi
  if [ -e "$settings" ] && { [ ! -f "$settings" ] || [ -L "$settings" ] || [ ! -O "$settings" ]; }; then
    echo "tools/run: the settings file $settings is not a file of $(id -un)" >&2
    return 1
  fi
  ( umask 077; touch "$settings" ); chmod 600 "$settings"
  # Sets NAME under [KEY] of the settings file to $KALDO_SETTING_VALUE (an
  # exported variable, never a command line), keeping every other line.
set_setting() {
    local tmp
    tmp=$(umask 077; mktemp "$settings.XXXXXX")
    KEY=$1 NAME=$2 awk '
      function norm(s) { gsub(/\//, "\\", s); sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return tolower(s) }
      function put() { if (!done) { print ENVIRON["NAME"] "=" ENVIRON["KALDO_SETTING_VALUE"]; done = 1 } }
      BEGIN { key = norm(ENVIRON["KEY"]); name = tolower(ENVIRON["NAME"]) }
      {
        t = $0; sub(/^[ \t]+/, "", t); sub(/[ \t]+$/, "", t)
        if (t ~ /^\[.*\]$/) { if (in_key) put(); in_key = norm(substr(t, 2, length(t) - 2)) == key; print; next }
        if (in_key && (eq = index(t, "=")) > 1) {
          n = substr(t, 1, eq - 1); sub(/[ \t]+$/, "", n)
          if (tolower(n) == name) { put(); next }
        }
        print
      }
      END { if (in_key) put(); if (!done) { print ""; print "[" ENVIRON["KEY"] "]"; put() } }' "$settings" >"$tmp"
    mv -f "$tmp" "$settings"
}
KALDO_SETTING_VALUE=$senha set_setting 'Software\Kaldo\eDoc\Senha' Empresa1
KALDO_SETTING_VALUE=$senha set_setting 'Software\Kaldo\eDoc\Senha' Empresa180
  # The certificate plants, on the same login.
  for e in 96 98 99 931; do KALDO_SETTING_VALUE=$senha set_setting 'Software\Kaldo\eDoc\Senha' Empresa$e; done
  # The received-document login of companies 1364 (the access-key check) and 1730.
  KALDO_SETTING_VALUE=$senha set_setting 'Software\Kaldo\XmlDb\Senha' Empresa1364
  # ... and of company 1730, whose XML source dialog reads its server there.
  KALDO_SETTING_VALUE=$senha set_setting 'Software\Kaldo\XmlDb\Senha' Empresa1730
  # The services fake's password for every login of the integration register
  # pointed at it above, the trip service of company 51 and the insurer: the
  # installation's secrets, kept here and never in a table.
  local ws_senha_
  ws_senha_=$(sed -n 's/^senha=//p' "$servicos/credenciais")
  while IFS='|' read -r id nome; do
    KALDO_SETTING_VALUE=$ws_senha_ set_setting 'Software\Kaldo\Integracao\Senha' "Api$id"
    if [ "$nome" = MULTICTE ]; then KALDO_SETTING_VALUE=$ws_senha_ set_setting 'Software\Kaldo\Integracao\Token' "Api$id"; fi
  done < <(psql_ -d "$demo_db" -c "SELECT id_integracao_api, upper(nome) FROM kaldo_mat.integracao_api
                               WHERE upper(nome) IN ('VERANTISWEBHOOKS', 'PATHFIND', 'TRAFEGUS', 'RAVEX', 'MULTICTE')
                                  OR id_integracao_api = 56001")
  KALDO_SETTING_VALUE=$ws_senha_ set_setting 'Software\Kaldo\WebService\Senha' Empresa51
  while read -r id; do
    KALDO_SETTING_VALUE=$ws_senha_ set_setting 'Software\Kaldo\Seguradora\Senha' "Seguradora$id"
  done < <(psql_ -d "$demo_db" -c "SELECT id_seguradora FROM kaldo_fis.seguradora WHERE utiliza_web_service = 1")
# The Trafegus application code the demo's fake expects.
KALDO_SETTING_VALUE=101 set_setting 'Software\Kaldo\Trafegus' AplicacaoTrafegus
# The plant town, firm and sender texts of the Calmquin, Saltremond and Fendrowalkery certificates.
KALDO_SETTING_VALUE=TANGARINA set_setting 'Software\Kaldo\Leiautes\Certificados' CidadePlantaCalmquin
KALDO_SETTING_VALUE='COOPERATIVA CALMQUIN CARNE' set_setting 'Software\Kaldo\Leiautes\Certificados' FirmaPlantaCalmquin
KALDO_SETTING_VALUE='DISTRIBUIDORA FENDROWALKERY DE CARNE' set_setting 'Software\Kaldo\Leiautes\Certificados' RemetenteFendrowalkery
# The demo terminal's SAT: its address in the terminal, its credentials as settings.
psql_ -d "$demo_db" -v porta="$(cat "$edoc/sat_porta")" <<'SQL' >/dev/null
UPDATE kaldo_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = :'porta' WHERE sequencial_pdv = 903;
SQL
KALDO_SETTING_VALUE=11222333000181 set_setting 'Software\Kaldo\SAT' CNPJ
KALDO_SETTING_VALUE=$grupo set_setting 'Software\Kaldo\SAT' Grupo
KALDO_SETTING_VALUE=$usuario set_setting 'Software\Kaldo\SAT' Usuario
KALDO_SETTING_VALUE=$senha set_setting 'Software\Kaldo\SAT' Senha
# The boleto-registration service's addresses and credentials.
read -r pb_api pb_impressao < "$edoc/plugboleto_portas"
KALDO_SETTING_VALUE="http://127.0.0.1:$pb_api" set_setting 'Software\Kaldo\PlugBoleto' PlugBoletoUrlApi
KALDO_SETTING_VALUE="http://127.0.0.1:$pb_impressao" set_setting 'Software\Kaldo\PlugBoleto' PlugBoletoUrlImpressao
KALDO_SETTING_VALUE=11222333000181 set_setting 'Software\Kaldo\PlugBoleto' PlugBoletoCnpjSoftwareHouse
KALDO_SETTING_VALUE=$token_pb set_setting 'Software\Kaldo\PlugBoleto' PlugBoletoTokenSoftwareHouse
KALDO_SETTING_VALUE=11222333000181 set_setting 'Software\Kaldo\PlugBoleto' PlugBoletoCnpjCedente
# The postal-code service: the fake served beside the webhooks API.
KALDO_SETTING_VALUE="http://127.0.0.1:$(cat "$servicos/porta")/WS/ConsultaCepWS.dll/soap/IQTVCep" \
  set_setting 'Software\Kaldo\CEP' URL
# The cargo insurer's registration service (CT-e insurance) on the same fake.
KALDO_SETTING_VALUE="http://127.0.0.1:$(cat "$servicos/porta")/index.soap" set_setting 'Software\Kaldo\eDoc' AverbacaoURL
# The demo's dot-matrix ports write their bytes to files in the private folder.
KALDO_SETTING_VALUE="$pesos" set_setting 'Software\Kaldo\RDprint' PastaArquivos
KALDO_SETTING_VALUE='arquivo:prn.txt' set_setting 'Software\Kaldo\RDprint\Destinos' PRN
KALDO_SETTING_VALUE='arquivo:lpt1.txt' set_setting 'Software\Kaldo\RDprint\Destinos' LPT1
# The default page printer (the laser boleto slips) writes PDF files there too.
KALDO_SETTING_VALUE='arquivo:boleto_laser.pdf' set_setting 'Software\Kaldo\RDprint\Destinos' PADRAO
# The firm that answers for the freight ICMS on the Quenida stand-alone form.
KALDO_SETTING_VALUE='TRANSPORTES QUENIDA LTDA' set_setting 'Software\Kaldo\Leiautes\NotaSaida' QuenidaTransportadoraIcms
# The NF-e text files of the demo's outside emitter (companies 33 and 331).
( umask 077; mkdir -p "$data/nfe" )
chmod 700 "$data/nfe"
psql_ -d "$demo_db" -v pasta="$data/nfe" <<'SQL' >/dev/null
UPDATE kaldo_ven.parametros SET pasta_destino_nfe = :'pasta' WHERE codigo_empresa IN (33, 331);
SQL
}
