-- Credit-bureau (Serasa PEFIN) items with their own boleto;
-- INDICADOR_TIPO_COMUNICADO "B" is a notice sent with a boleto.
CREATE TABLE kaldo_fin.serasa_pefin_item (
  id_serasa_pefin_item numeric NOT NULL,
  sequencial_titulo_receber numeric,
  indicador_tipo_comunicado varchar(1),
  boleto_impresso bytea,
  nome_arquivo varchar(200),
  linha_digitavel varchar(60),
  linha_instrucao_1 varchar(70),
  linha_instrucao_2 varchar(70),
  linha_instrucao_3 varchar(70),
  linha_instrucao_4 varchar(70),
  linha_instrucao_5 varchar(70),
  linha_instrucao_6 varchar(70),
  linha_instrucao_7 varchar(70),
  linha_instrucao_8 varchar(70),
  local_pagamento varchar(70),
  -- The remittance of the item and the boleto it asks for: company, dates,
  -- value, collection kind, numbers and base date; SEQUENCIAL_TITULO_GERADO
  -- is the temporary title made to print it, null outside that print.
  id_serasa_pefin numeric,
  codigo_empresa numeric,
  data_emissao timestamp(0),
  data_vencimento timestamp(0),
  valor_boleto numeric,
  id_especie_cobranca numeric,
  sequencial_titulo_gerado numeric,
  numero_titulo varchar(30),
  numero_titulo_banco varchar(30),
  data_base timestamp(0),
  CONSTRAINT serasa_pefin_item_pkey PRIMARY KEY (id_serasa_pefin_item)
);
