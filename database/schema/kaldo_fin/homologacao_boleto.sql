-- Homologation of each (collection kind, account) boleto configuration: the
-- enciphered key of the configuration, its history, and the divergences of
-- the last check. The divergences are the session's own, like the selection
-- lists: a check empties, counts and reports only its session's rows.
CREATE SEQUENCE kaldo_fin.sq_homologacao_boleto;

-- Accounts and collection types whose boleto printing is homologated.
CREATE TABLE kaldo_fin.homologacao_boleto (
  id_especie_cobranca numeric,
  sequencial_conta_corrente numeric,
  versao_patch varchar(30),
  homologado numeric,
  chave_boleto text,
  id_homologacao_boleto numeric DEFAULT nextval('kaldo_fin.sq_homologacao_boleto'::regclass),
  data_chave_boleto timestamp(0),
  usuario_chave_boleto varchar(30),
  versao_chave_boleto numeric
);
