CREATE SEQUENCE kaldo_fin.sq_cheque_pre START WITH 1000;

CREATE TABLE kaldo_fin.cheque_pre (
  sequencial_cheque_pre numeric NOT NULL,
  codigo_cliente numeric,
  codigo_empresa numeric,
  numero_cheque varchar(20),
  data_vencimento timestamp(0),
  data_baixa timestamp(0),
  valor numeric,
  codigo_banco numeric,
  codigo_agencia varchar(10),
  numero_conta varchar(20),
  -- What the settlement screen's cheque rows write.
  tipo_pessoa varchar(1),
  codigo_empresa_local numeric,
  numero_cobranca numeric,
  data timestamp(0),
  codigo_representante numeric,
  sequencial_conta_corrente numeric,
  sequencial_agencia numeric,
  sequencial_especie_titulo numeric,
  valor_baixado numeric,
  acrescimo numeric,
  desconto numeric,
  -- What the cheque settlement writes besides: the bearer, the CMC-7 line,
  -- the first due date and the commitment account.
  portador varchar(60),
  codigo_barra varchar(40),
  data_vencimento_original timestamp(0),
  codigo_empenho numeric,
  CONSTRAINT cheque_pre_pkey PRIMARY KEY (sequencial_cheque_pre)
);

-- The cheques as the settlement screen lists them, with their species, the
-- bank's, client's and commitment account's names and the due dates under
-- the names the cheque detail edits.
CREATE VIEW kaldo_fin.v_cheque_pre AS
SELECT c.*, e.codigo_especie, e.descricao descricao_especie, b.nome banco, cl.razao_social cliente,
       em.descricao empenho, c.data_vencimento vencimento, c.data_vencimento_original vencimento_original
  FROM kaldo_fin.cheque_pre c
  LEFT JOIN kaldo_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo
  LEFT JOIN kaldo_fin.banco b ON b.codigo_banco = c.codigo_banco
  LEFT JOIN kaldo_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
  LEFT JOIN kaldo_ger.empenho em ON em.codigo_empenho = c.codigo_empenho;
