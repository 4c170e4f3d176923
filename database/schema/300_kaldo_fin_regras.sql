-- KALDO_FIN: receivable titles, banks and accounts as the boleto release checks read them.
-- Each table is created with its key; columns are added one by one so that a
-- table another file created first gets them too.

-- Accounts and collection types whose boleto printing is homologated.
CREATE TABLE IF NOT EXISTS kaldo_fin.homologacao_boleto (
  id_especie_cobranca       numeric,
  sequencial_conta_corrente numeric
);
ALTER TABLE kaldo_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS versao_patch              varchar(30),
  ADD COLUMN IF NOT EXISTS homologado                numeric,
  ADD COLUMN IF NOT EXISTS chave_boleto              varchar(100);

CREATE TABLE IF NOT EXISTS kaldo_fin.banco (
  codigo_banco numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.banco
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric;   -- the bank's default account

CREATE TABLE IF NOT EXISTS kaldo_fin.conta_corrente (
  sequencial_conta_corrente numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS numero_conta varchar(20),
  ADD COLUMN IF NOT EXISTS digito       varchar(2);

CREATE TABLE IF NOT EXISTS kaldo_fin.titulo_receber (
  sequencial_titulo_receber numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric,
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS seq_conta_correspondente  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida     numeric;

-- Titles of each outgoing note.
CREATE TABLE IF NOT EXISTS kaldo_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric
);
ALTER TABLE kaldo_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida     numeric;
