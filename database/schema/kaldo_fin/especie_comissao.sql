-- Commission species; OPERACAO "C" credits the agent, anything else debits.
CREATE TABLE kaldo_fin.especie_comissao (
  sequencial_especie_comissao numeric NOT NULL,
  nome varchar(60),
  operacao varchar(1),
  gerar_titulo numeric DEFAULT 0,  -- 1: its closings make their own payable titles
  CONSTRAINT especie_comissao_pkey PRIMARY KEY (sequencial_especie_comissao)
);
